/*
 * Checks that design events pass through Logger into the GameAnalytics journal only after
 * Initialize, and that plain log lines reach the engine's captured log. A journal file, when set,
 * receives one JSON line per event. The journal is static state shared by the tests, so the
 * fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/GameAnalytics.h"
#include "core/Logger.h"
#include "tests/support/TestWorld.h"

namespace {

class LoggerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameAnalytics::Reset();
    }
    void TearDown() override {
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
};

TEST_F(LoggerTest, DesignEventsAreDroppedUntilAnalyticsIsInitialised) {
    // These two are lost for good, not queued: after Initialize the journal holds just the two
    // events logged later.
    Logger::LogDesignEvent("Splash Complete");
    Logger::LogDesignEvent("Rv:FreeCoins", 2.0f);
    EXPECT_TRUE(GameAnalytics::journal().empty());

    GameAnalytics::Initialize();
    GameAnalytics::Initialize();  // idempotent
    Logger::LogDesignEvent("Area Unlocked:Cow");
    Logger::LogDesignEvent("Rv:FreeCoins", 2.0f);
    ASSERT_EQ(GameAnalytics::journal().size(), 2u);
    EXPECT_EQ(GameAnalytics::journal()[0].name, "Area Unlocked:Cow");
    // An event logged without a number has an empty value, which is distinct from 0.
    EXPECT_FALSE(GameAnalytics::journal()[0].value.has_value());
    EXPECT_EQ(GameAnalytics::journal()[1].name, "Rv:FreeCoins");
    EXPECT_EQ(GameAnalytics::journal()[1].value, 2.0f);
}

TEST_F(LoggerTest, LogLinesReachTheLogAndTheJournalFileHoldsOneLinePerEvent) {
    Logger::Log("merge done");
    Logger::LogError("bad achievement view");
    EXPECT_TRUE(Logged("merge done"));
    ASSERT_FALSE(engine::Debug::captured().empty());
    EXPECT_EQ(engine::Debug::captured().back().level, engine::LogLevel::Error);

    // Per process: test binaries of other builds may run this test at the same time.
    std::string path = ::testing::TempDir() + "/analytics_journal_test_" + std::to_string(::getpid()) + ".jsonl";
    // A file left under the same name could upset the line count below.
    std::remove(path.c_str());
    GameAnalytics::SetJournalFile(path);
    // Called on GameAnalytics itself, with no Initialize in this test, and both events still reach
    // the file.
    GameAnalytics::NewDesignEvent("Tutorial:Started:MilkCamels");
    GameAnalytics::NewDesignEvent("test", 4.0f);
    GameAnalytics::SetJournalFile("");
    std::ifstream in(path);
    std::string a, b, c;
    std::getline(in, a);
    std::getline(in, b);
    // The third read must fail, which proves that the file holds exactly two lines.
    EXPECT_FALSE(std::getline(in, c));
    EXPECT_NE(a.find("\"name\":\"Tutorial:Started:MilkCamels\""), std::string::npos) << a;
    EXPECT_NE(b.find("\"value\":4.0"), std::string::npos) << b;
    in.close();
    std::remove(path.c_str());  // nothing left in the shared temporary folder
}

}  // namespace
