// The preference store on a disk that fails: a write the disk refuses is reported (false and an
// error line) and changes nothing; every write reported done is there after a restart; a full
// disk is never taken for damage.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Debug.h"
#include "engine/store/PreferenceStore.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/FailingDisk.h"

using namespace engine;
using testing_support::FailingDisk;

namespace {

class StoreFaultsTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::StartCapture(); }
    void TearDown() override { Debug::StopCapture(); }
    store_test::TempDir dir;
};

std::string Record(int i) {
    return fmt::format(R"({{"coin":{},"areas":"{}"}})", i, std::string(300 + 97 * (i % 40), 'a' + i % 26));
}

TEST_F(StoreFaultsTest, ARefusedWriteIsReportedAndNothingWrittenBeforeIsLost) {
    struct Case {
        const char* name;
        FailingDisk::Mode mode;
        int64_t failAt;  // the nth disk write from the start of the session's writes
    };
    const Case cases[] = {
        {"disk full at once", FailingDisk::Mode::Full, 1},
        {"disk full mid-session", FailingDisk::Mode::Full, 9},
        {"disk full late", FailingDisk::Mode::Full, 40},
        {"one failed write", FailingDisk::Mode::OneWrite, 1},
        {"one failed write mid-session", FailingDisk::Mode::OneWrite, 10},
        {"one failed write in a batch", FailingDisk::Mode::OneWrite, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store_test::TempDir d;
        const auto path = d / "prefs.db";
        FailingDisk disk;
        std::map<std::string, std::string> kept;  // key -> the text of the last write reported done
        {
            auto s = PreferenceStore::Open(path);
            ASSERT_TRUE(s->SetString("coins", "100"));
            ASSERT_TRUE(s->SetString("record", Record(0)));
            kept = {{"coins", "100"}, {"record", Record(0)}};
            Debug::ClearCapture();
            disk.FailFrom(c.failAt, c.mode);
            int refused = 0;
            for (int i = 1; i <= 12; ++i) {
                const std::string coins = std::to_string(100 + i);
                if (i % 4 == 0) {
                    // A payment: the balance and the price paid go together or not at all.
                    s->Begin();
                    s->SetString("coins", coins);
                    s->SetString("paid", std::to_string(i));
                    if (s->End()) {
                        kept["coins"] = coins;
                        kept["paid"] = std::to_string(i);
                    } else {
                        ++refused;
                    }
                } else {
                    if (s->SetString("coins", coins))
                        kept["coins"] = coins;
                    else
                        ++refused;
                    if (s->SetString("record", Record(i)))
                        kept["record"] = Record(i);
                    else
                        ++refused;
                }
                // What the running game reads back is what was kept, never a refused value.
                for (const auto& [key, value] : kept) EXPECT_EQ(s->GetString(key), value) << key << " after " << i;
            }
            EXPECT_GT(disk.refused(), 0);
            EXPECT_GT(refused, 0);
            EXPECT_TRUE(Debug::CapturedContains("failed")) << "a refused write is reported";
            if (c.mode == FailingDisk::Mode::OneWrite) {
                EXPECT_EQ(disk.refused(), 1);
                EXPECT_LE(refused, 2);
            }
            // Room again: the same store writes on.
            disk.Clear();
            EXPECT_TRUE(s->SetString("afterwards", "yes"));
            kept["afterwards"] = "yes";
        }
        Debug::ClearCapture();
        auto s = PreferenceStore::Open(path);
        EXPECT_FALSE(s->setAside());
        EXPECT_EQ(s->path(), path);
        for (const auto& [key, value] : kept) EXPECT_EQ(s->GetString(key), value) << key;
        if (!kept.count("paid")) {
            EXPECT_FALSE(s->HasKey("paid"));
        }
        EXPECT_FALSE(Debug::CapturedContains("damaged"));
    }
}

// A full disk at launch: the store's file is sound and is kept as it is; once there is room the
// player's values are all there.
TEST_F(StoreFaultsTest, AFullDiskAtOpenIsNotDamage) {
    const auto path = dir / "prefs.db";
    {
        auto s = PreferenceStore::Open(path);
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(s->SetString(fmt::format("key{}", i), Record(i)));
    }
    {
        FailingDisk disk;
        disk.FailFrom(1, FailingDisk::Mode::Full);
        auto s = PreferenceStore::Open(path);
        EXPECT_FALSE(s->setAside());
        EXPECT_FALSE(s->SetString("key0", "lost"));
        EXPECT_EQ(s->GetString("key0").value_or(Record(0)), Record(0));
    }
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir.path(), ec))
        EXPECT_EQ(e.path().filename().string().find(".damaged"), std::string::npos) << e.path();
    auto s = PreferenceStore::Open(path);
    EXPECT_FALSE(s->setAside());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(s->GetString(fmt::format("key{}", i)), Record(i));
}

}  // namespace
