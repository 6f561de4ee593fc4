/*
 * The preference store is run against real files in a temporary directory and must keep its values
 * through a reopen, a killed process, a damaged file and the folding of its log into the main
 * file. A store closes when its pointer goes, hence the inner scopes and the reset() calls before
 * a reopen. The crash tests fork a child that dies by SIGKILL, so no destructor runs, and the
 * parent then opens what is left. Log messages are captured for each test and serve as evidence of
 * what Open had to do.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/WalCheckpointer.h"
#include "tests/engine/store/StoreTestSupport.h"

using namespace engine;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::StartCapture(); }
    void TearDown() override {
        // PlayerPrefs is static and would carry this test's store into the next one.
        PlayerPrefs::Use(nullptr);
        Debug::StopCapture();
    }
    store_test::TempDir dir;
};

TEST_F(PreferenceStoreTest, ValuesSurviveCloseAndReopen) {
    const auto path = dir / "data" / "prefs.db";
    const std::string icon(1 << 20, 'Q');  // a Base64 icon of about 1 MB
    // A quote, a piece of SQL and a character outside ASCII: the key must be handled as data and
    // never become part of a statement.
    const std::string odd_key = "area'; DROP TABLE prefs; --\xe2\x9c\x93";
    {
        auto s = PreferenceStore::Open(path);
        EXPECT_TRUE(s->SetInt("coins", -42));
        EXPECT_TRUE(s->SetFloat("AdsShownRevenue", 0.1f));
        EXPECT_TRUE(s->SetString("icon", icon));
        // The length is given because the text holds a zero byte; without it the string would end
        // after "a".
        EXPECT_TRUE(s->SetString(odd_key, std::string("a\0b", 3)));
        EXPECT_TRUE(s->SetFloat("nan", NAN));
        EXPECT_TRUE(s->SetString("gone", "x"));
        EXPECT_TRUE(s->DeleteKey("gone"));
    }
    auto s = PreferenceStore::Open(path);
    EXPECT_FALSE(s->setAside());
    EXPECT_EQ(s->GetInt("coins"), -42);
    EXPECT_EQ(s->GetFloat("AdsShownRevenue"), 0.1f);
    EXPECT_EQ(s->GetString("icon"), icon);
    EXPECT_EQ(s->GetString(odd_key), std::string("a\0b", 3));
    // NaN is not equal to itself, so it cannot be compared as the other values are.
    EXPECT_TRUE(std::isnan(*s->GetFloat("nan")));
    EXPECT_FALSE(s->HasKey("gone"));
    EXPECT_FALSE(Debug::CapturedContains("failed"));
}

TEST_F(PreferenceStoreTest, AKeyHasOneTypeAndTheGameFacingApiAnswersDefaults) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    PlayerPrefs::SetInt("k", 7);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 1), 7);
    // Reading a key as another type gives the caller's default and leaves the stored value alone.
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    EXPECT_FALSE(PlayerPrefs::HoldsText("k"));

    PlayerPrefs::SetString("k", "");  // another type replaces the value
    EXPECT_EQ(PlayerPrefs::GetInt("k", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "");
    // The key exists and is a string, but an empty one does not count as holding text.
    EXPECT_FALSE(PlayerPrefs::HoldsText("k"));
    PlayerPrefs::SetString("k", "t");
    EXPECT_TRUE(PlayerPrefs::HoldsText("k"));
    PlayerPrefs::SetFloat("k", 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.5f);
    EXPECT_EQ(PlayerPrefs::store().TypeOf("k"), PrefType::Float);

    EXPECT_EQ(PlayerPrefs::GetInt("missing", 3), 3);
    // A default string_view has a null data pointer, which must be stored as empty text and not be
    // taken for a missing value.
    PlayerPrefs::SetString(std::string_view{}, std::string_view{});  // empty key and value are ordinary text
    EXPECT_TRUE(PlayerPrefs::HasKey(""));
    EXPECT_EQ(PlayerPrefs::GetString("", "d"), "");
    PlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::Save();
}

// Value written at step i of the burst; its type and content both follow from i, so a reader
// can tell whether a value is one that was written whole.
constexpr int kKeys = 12;
// i / kKeys is the round and i % kKeys the key, so a key changes its type every round: k0 gets 1
// at step 0, 2 at step 12 and 3 at step 24.
PrefType TypeAt(long i) {
    return static_cast<PrefType>((i / kKeys + i % kKeys) % 3 + 1);
}
// The step number stands at both ends, so a value cut short or mixed from two writes does not
// match. Step 1 gives "v1:", 501 times b, then ":1". The changing length makes values take up
// different amounts of space.
std::string TextAt(long i) {
    return fmt::format("v{}:{}:{}", i, std::string(500 + i % 3000, static_cast<char>('a' + i % 26)), i);
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesAStoreThatOpensWithWrittenValues) {
    const auto path = dir / "prefs.db";
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipefd[0]);
        auto s = PreferenceStore::Open(path);
        // The loop has no end of its own; the writer goes on until it is killed, so the kill can
        // land in the middle of a write.
        for (long i = 0;; ++i) {
            const std::string key = fmt::format("k{}", i % kKeys);
            switch (TypeAt(i)) {
                case PrefType::Int:
                    s->SetInt(key, static_cast<int>(i));
                    break;
                case PrefType::Float:
                    s->SetFloat(key, static_cast<float>(i));
                    break;
                case PrefType::String:
                    s->SetString(key, TextAt(i));
                    break;
            }
            // No byte is sent before every key has been written once. The first goes out at step
            // 14 and then one every seventh step.
            if (i >= kKeys - 1 && i % 7 == 0 && ::write(pipefd[1], "w", 1) < 0) ::_exit(1);
        }
    }
    ::close(pipefd[1]);
    char c;
    // The fortieth byte means step 287 is done, so each key has been written 24 times. Should the
    // child die early, read returns 0 and the test fails instead of waiting forever, because the
    // parent has closed its own write end.
    for (int n = 0; n < 40; ++n) ASSERT_EQ(::read(pipefd[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipefd[0]);
    // A child that left through _exit would not have been interrupted while writing.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto s = PreferenceStore::Open(path);
    EXPECT_FALSE(s->setAside());
    EXPECT_EQ(s->path(), path);
    for (int k = 0; k < kKeys; ++k) {
        const std::string key = fmt::format("k{}", k);
        auto type = s->TypeOf(key);
        ASSERT_TRUE(type) << key;
        // The step is recovered from the value itself. Any whole value will do, as the parent
        // cannot know which write was the last.
        long i = -1;
        if (*type == PrefType::Int) i = *s->GetInt(key);
        if (*type == PrefType::Float) i = static_cast<long>(*s->GetFloat(key));
        if (*type == PrefType::String) {
            const std::string v = *s->GetString(key);
            // stol stops at the colon, so "v2:ccc" gives 2. The full text is then rebuilt from
            // that number and compared.
            i = std::stol(v.substr(1));
            EXPECT_EQ(v, TextAt(i)) << key;
        }
        // A value must belong to its key: k5 can hold 5, 17 or 29, but not 6.
        EXPECT_EQ(i % kKeys, k) << key;
        EXPECT_EQ(TypeAt(i), *type) << key;
    }
}

// A payment writes the balance and the price paid: killed between the two, neither is kept.
TEST_F(PreferenceStoreTest, ABatchIsKeptWholeOrNotAtAll) {
    const auto path = dir / "prefs.db";
    {
        auto s = PreferenceStore::Open(path);
        // This store is closed before the fork, so the child opens its own and shares no open file
        // with the parent.
        ASSERT_TRUE(s->SetInt("coins", 100));
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto s = PreferenceStore::Open(path);
        s->Begin();
        s->SetInt("coins", 40);
        s->Begin();  // a nested pair joins the outer one
        s->SetInt("paid", 60);
        // This closes the inner pair only. If it committed, the parent would find 40 coins and the
        // price paid.
        s->End();
        ::raise(SIGKILL);  // before the outer End
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto s = PreferenceStore::Open(path);
    EXPECT_EQ(s->GetInt("coins"), 100);
    EXPECT_FALSE(s->HasKey("paid"));

    // The same two writes with the outer End reached must both be there after a reopen.
    EXPECT_TRUE(s->Begin());
    s->SetInt("coins", 40);
    s->SetInt("paid", 60);
    EXPECT_TRUE(s->End());
    EXPECT_FALSE(s->End()) << "no batch open";
    s.reset();
    s = PreferenceStore::Open(path);
    EXPECT_EQ(s->GetInt("coins"), 40);
    EXPECT_EQ(s->GetInt("paid"), 60);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndAFreshStoreOpens) {
    struct Case {
        const char* name;
        long offset;
    };
    // The header (not a database at all) and the first table page (a damaged tree).
    for (const Case& c : {Case{"header", 0}, Case{"page", 4096}}) {
        SCOPED_TRACE(c.name);
        store_test::TempDir d;
        const auto path = d / "prefs.db";
        {
            auto s = PreferenceStore::Open(path);
            // Some 20 KB of text makes the file several pages long, so offset 4096 lies inside it.
            for (int i = 0; i < 200; ++i) s->SetString(fmt::format("key{}", i), std::string(100, 'x'));
        }
        {
            // Opening for both reading and writing keeps the content; writing alone would empty
            // the file first.
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(c.offset);
            const std::string junk(64, '\x5a');
            f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        // Clearing the capture here ties the damage message below to the next open.
        Debug::ClearCapture();
        auto s = PreferenceStore::Open(path);
        ASSERT_TRUE(s->setAside());
        EXPECT_EQ(s->setAside()->filename(), "prefs.db.damaged-1");
        EXPECT_TRUE(std::filesystem::exists(*s->setAside()));
        EXPECT_TRUE(Debug::CapturedContains("is damaged"));
        // The damaged file is the one that gets a new name; the fresh store takes over the
        // original path.
        EXPECT_EQ(s->path(), path);
        EXPECT_FALSE(s->HasKey("key1"));
        EXPECT_TRUE(s->SetInt("fresh", 1));
        s.reset();
        // The fresh file is sound; a second damage goes to the next name.
        EXPECT_FALSE(PreferenceStore::Open(path)->setAside());
        { std::ofstream(path, std::ios::trunc) << "plain text, not a database file at all......"; }
        EXPECT_EQ(PreferenceStore::Open(path)->setAside()->filename(), "prefs.db.damaged-2");
    }
}

TEST_F(PreferenceStoreTest, AnUnopenableFileFallsBackToMemory) {
    // The parent of the wanted path is a plain file, so no directory can be made there and no
    // store file can be opened. The store still works, and its empty path tells that nothing goes
    // to disk.
    std::ofstream(dir / "blocker") << "x";
    auto s = PreferenceStore::Open(dir / "blocker" / "prefs.db");
    EXPECT_TRUE(Debug::CapturedContains("kept in memory"));
    EXPECT_TRUE(s->path().empty());
    EXPECT_TRUE(s->SetInt("a", 1));
    EXPECT_EQ(s->GetInt("a"), 1);
}

// Size of the write-ahead log beside the database. A log that is missing counts as 0, so both a
// removed and an emptied log pass as folded in.
uintmax_t WalBytes(const std::filesystem::path& db) {
    std::error_code ec;
    const uintmax_t n = std::filesystem::file_size(db.string() + "-wal", ec);
    return ec ? 0 : n;
}

TEST_F(PreferenceStoreTest, WritesNeverCheckpointTheLogThemselvesAndCloseFoldsItIn) {
    const auto path = dir / "prefs.db";
    // The number at the end keeps values apart when the letters repeat after 26.
    auto blob = [](int i) { return std::string(8000, static_cast<char>('a' + i % 26)) + std::to_string(i); };
    {
        // Writes never pause long enough here: only the close checkpoints.
        auto s = PreferenceStore::Open(path, std::chrono::hours(1));
        ASSERT_NE(s->checkpointer(), nullptr);
        // A value of just over 8,000 bytes needs two pages of 4,096, so a thousand writes put
        // about 2,000 pages in the log, well over the 1,500 asked for below.
        for (int i = 0; i < 1000; ++i) ASSERT_TRUE(s->SetString("icon", blob(i)));
        // An automatic checkpoint would have restarted the log at about 1,000 pages (4 MB).
        EXPECT_GT(WalBytes(path), 1500u * 4096u);
        EXPECT_EQ(s->checkpointer()->checkpoints(), 0u);
    }
    EXPECT_EQ(WalBytes(path), 0u);
    EXPECT_EQ(PreferenceStore::Open(path)->GetString("icon"), blob(999));
}

TEST_F(PreferenceStoreTest, AQuietMomentCopiesTheLogIntoTheMainFileWhileTheStoreIsOpen) {
    const auto path = dir / "prefs.db";
    auto s = PreferenceStore::Open(path, std::chrono::milliseconds(1));
    ASSERT_TRUE(s->SetInt("coins", 250));
    ASSERT_TRUE(s->SetString("name", "Meadow"));
    // The copy below must wait for this, or it could be taken before the writes have reached the
    // main file.
    ASSERT_TRUE(s->checkpointer()->WaitCaughtUp(std::chrono::seconds(30)));
    EXPECT_GE(s->checkpointer()->checkpoints(), 1u);
    // The main file alone, without its log, already holds both writes.
    std::filesystem::create_directories(dir / "copy");
    std::filesystem::copy_file(path, dir / "copy" / "prefs.db");
    auto copy = PreferenceStore::Open(dir / "copy" / "prefs.db");
    EXPECT_EQ(copy->GetInt("coins"), 250);
    EXPECT_EQ(copy->GetString("name"), "Meadow");
    // The store must go on taking writes after its log has been copied.
    EXPECT_TRUE(s->SetInt("coins", 260));
    EXPECT_EQ(s->GetInt("coins"), 260);
}

}  // namespace
