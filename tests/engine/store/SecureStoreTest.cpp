/*
 * Checks that secrets kept by SecureStore stay private on disk and in the log, and that
 * PlayerPrefs routes them there. The fixture captures the log and clears the umask before each
 * test, then undoes both. File checks read mode and inode straight from the file system, while
 * value checks reopen the store, so they see what reached the disk and not what an open object
 * remembers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecureStore.h"
#include "tests/engine/store/StoreTestSupport.h"

using namespace engine;

namespace {

// The zeroed struct makes a missing file read as mode 0, which fails a comparison with 0600.
mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

ino_t InodeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_ino;
}

class SecureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::StartCapture();
        // With no umask bits set, a file created with the usual 0666 would keep that mode, so a
        // 0600 result has to come from the store itself.
        old_umask_ = ::umask(0);  // the store must not rely on the umask
    }
    void TearDown() override {
        ::umask(old_umask_);
        // PlayerPrefs is used through static calls, so stores installed by one test would
        // otherwise still be there for the next.
        PlayerPrefs::Use(nullptr);
        Debug::StopCapture();
    }
    bool LogMentions(const std::string& s) {
        for (const auto& l : Debug::captured())
            if (l.text.find(s) != std::string::npos) return true;
        return false;
    }
    store_test::TempDir dir;
    mode_t old_umask_ = 0;
};

TEST_F(SecureStoreTest, OwnerOnlyFileReplacedWholeOnEveryChange) {
    const auto path = dir / "secure.json";
    const std::string ticket = "ticket-7f3a9c2e-value";
    {
        auto s = SecureStore::Open(path);
        EXPECT_FALSE(std::filesystem::exists(path));
        ASSERT_TRUE(s->Set("AuthTicket", Secret(ticket)));
        EXPECT_EQ(ModeOf(path), 0600u);
        // The old file still exists while its replacement is written, so the two cannot share an
        // inode number and a change proves a new file.
        const ino_t first = InodeOf(path);
        ASSERT_TRUE(s->Set("UserPassword", Secret("hunter2-long")));
        // A new file renamed over the old one, never an in-place rewrite; no temporary left.
        EXPECT_NE(InodeOf(path), first);
        EXPECT_EQ(ModeOf(path), 0600u);
        // A default-constructed iterator marks the end, so the distance is the number of entries
        // in the folder: secure.json alone.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
        ASSERT_TRUE(s->Delete("UserPassword"));
    }
    auto s = SecureStore::Open(path);
    EXPECT_EQ(s->Get("AuthTicket").reveal(), ticket);
    EXPECT_FALSE(s->Has("UserPassword"));
    EXPECT_TRUE(s->Get("UserPassword").empty());
    EXPECT_FALSE(LogMentions(ticket));
}

TEST_F(SecureStoreTest, LooseModeIsFixedAndAnUnreadableFileIsSetAside) {
    const auto path = dir / "secure.json";
    { std::ofstream(path) << R"({"AuthTicket":"abcdef-123456"})"; }
    ::chmod(path.c_str(), 0644);
    auto s = SecureStore::Open(path);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_TRUE(Debug::CapturedContains("set it to 600"));
    EXPECT_EQ(s->Get("AuthTicket").reveal(), "abcdef-123456");

    { std::ofstream(path, std::ios::trunc) << R"({"AuthTicket": "half-writ)"; }
    // Drops the messages of the first open, so the checks below see what the second one logs.
    Debug::ClearCapture();
    s = SecureStore::Open(path);
    EXPECT_FALSE(s->Has("AuthTicket"));
    EXPECT_TRUE(Debug::CapturedContains("moved it to"));
    EXPECT_TRUE(std::filesystem::exists(dir / "secure.json.damaged-1"));
    EXPECT_FALSE(LogMentions("half-writ"));
}

TEST_F(SecureStoreTest, DeleteAllWipesBothStoresAndPlainCopiesMoveOnFirstRead) {
    auto prefs = std::shared_ptr<PreferenceStore>(PreferenceStore::Open(dir / "prefs.db"));
    auto secure = std::shared_ptr<SecureStore>(SecureStore::Open(dir / "secure.json"));
    PlayerPrefs::Use(prefs, secure);

    PlayerPrefs::SetString("SilentLoginKey", "0b7e6f4a-1c2d-4e5f-8a9b-0c1d2e3f4a5b");
    // The read itself moves the value: afterwards the plain store has lost the key and the secure
    // store has it.
    EXPECT_EQ(PlayerPrefs::GetSecret("SilentLoginKey").reveal(), "0b7e6f4a-1c2d-4e5f-8a9b-0c1d2e3f4a5b");
    EXPECT_FALSE(PlayerPrefs::HasKey("SilentLoginKey"));
    EXPECT_TRUE(secure->Has("SilentLoginKey"));
    // A stale plain copy beside a secure value is dropped; the secure value wins.
    PlayerPrefs::SetString("SilentLoginKey", "stale-copy-value");
    EXPECT_EQ(PlayerPrefs::GetSecret("SilentLoginKey").reveal(), "0b7e6f4a-1c2d-4e5f-8a9b-0c1d2e3f4a5b");
    EXPECT_FALSE(PlayerPrefs::HasKey("SilentLoginKey"));
    EXPECT_TRUE(PlayerPrefs::GetSecret("PlayFabIdPassGuid").empty());
    // Searching for the leading part also catches a log line that shows a shortened key.
    EXPECT_FALSE(LogMentions("0b7e6f4a-1c2d"));

    secure->Set("AuthTicket", Secret("token-abcdef"));
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(secure->Has("AuthTicket"));
    EXPECT_FALSE(std::filesystem::exists(dir / "secure.json"));
    EXPECT_FALSE(SecureStore::Open(dir / "secure.json")->Has("AuthTicket"));
}

}  // namespace
