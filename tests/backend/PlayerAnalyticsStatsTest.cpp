// The play statistics on the embedded backend: counted once per launch, by days since the first
// launch, with unreadable stored records repaired rather than fatal.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "backend/PlayerAnalyticsStats.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "tests/backend/BackendFixture.h"

namespace {

using engine::UtcTicksFromCivil;

// Plays several launches of one account within one test by replacing the component and moving the
// clock. What carries over from launch to launch is the record on the embedded backend, which the
// helpers read and write directly.
class PlayerAnalyticsStatsTest : public backend_test::BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        PlayerAnalyticsStats::instance.reset();
        // The dates in the records come from this clock, so the expected texts can be exact. Eight
        // in the morning leaves room for a second launch on the same day.
        w().simulatedClock()->SetUtcTicks(UtcTicksFromCivil(2024, 5, 1, 8, 0, 0));
        // Stored asks for the record by this id, so the account must exist before a test body
        // runs.
        BackendAuthService::BackendId = MakeAccount(engine::Secret("stats-player")).playerId;
    }
    void TearDown() override {
        PlayerAnalyticsStats::instance.reset();
        BackendTest::TearDown();
    }
    // A launch: a fresh statistics component asked once, run to its write.
    PlayerAnalyticsStats* Launch() {
        // The old instance is dropped first, or the new component would take itself for a second
        // copy and destroy its object. The old object stays in the world unless the test destroys
        // it.
        PlayerAnalyticsStats::instance.reset();
        auto* stats = w().CreateGameObject("PlayerAnalyticsStats")->AddComponent<PlayerAnalyticsStats>();
        Frames(1);
        stats->GetUserStatsData();
        // The read has to be answered before the write can be sent, so a launch needs several
        // frames before its record can be checked.
        Frames(4);
        return stats;
    }
    // Gives no value both when the record is missing and when the read fails. Each callback calls
    // done, so the wait ends either way.
    std::optional<std::string> Stored() {
        std::optional<std::string> text;
        OnBackend([&](auto done) {
            backend->GetUserData(
                BackendAuthService::BackendId, {"AnalyticsStats"},
                [&, done](const std::map<std::string, platform::UserDataRecord>& d) {
                    if (auto it = d.find("AnalyticsStats"); it != d.end()) text = it->second.value;
                    done();
                },
                [done](const platform::BackendError&) { done(); });
        });
        return text;
    }
    // A failed write is not reported here; it shows in the checks that follow, since the next
    // launch then reads an older record.
    void Store(const std::string& text) {
        OnBackend([&](auto done) {
            backend->UpdateUserData(
                {{"AnalyticsStats", text}}, [done](const platform::Empty&) { done(); },
                [done](const platform::BackendError&) { done(); });
        });
    }
    // Counts every user-data write in the journal, those made by Store included, so tests compare
    // it with a count taken earlier.
    int Writes() const {
        std::ifstream in(root / "journal.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find(R"("op":"UpdateUserData")") != std::string::npos;
        return n;
    }
};

TEST_F(PlayerAnalyticsStatsTest, LaunchesCountOncePerLaunchAndDaysFromTheFirstDay) {
    Launch();
    // The whole text is compared, so the order of the fields and the absence of spaces are part of
    // what is checked.
    EXPECT_EQ(Stored().value_or(""),
              R"({"sessionCount":1,"noOfDaysPlayed":1,"lastPlayedDate":"2024-05-01",)"
              R"("firstTimePlayedDate":"2024-05-01","daysPassed":0})");

    w().simulatedClock()->SetUtcTicks(UtcTicksFromCivil(2024, 5, 1, 21, 0, 0));
    Launch();
    EXPECT_EQ(Stored().value_or(""),
              R"({"sessionCount":2,"noOfDaysPlayed":1,"lastPlayedDate":"2024-05-01",)"
              R"("firstTimePlayedDate":"2024-05-01","daysPassed":0})")
        << "the same day counts a launch, not a day";

    // From 1 to 4 May three days have passed, but the game was launched on only two of them:
    // daysPassed becomes 3 and noOfDaysPlayed 2.
    w().simulatedClock()->SetUtcTicks(UtcTicksFromCivil(2024, 5, 4, 7, 0, 0));
    PlayerAnalyticsStats* stats = Launch();
    EXPECT_EQ(stats->currentStats.sessionCount, 3);
    EXPECT_EQ(stats->currentStats.noOfDaysPlayed, 2);
    EXPECT_EQ(stats->currentStats.daysPassed, 3);
    EXPECT_EQ(stats->currentStats.lastPlayedDate, "2024-05-04");
}

TEST_F(PlayerAnalyticsStatsTest, ASecondRequestInOneLaunchSendsNothingUntilTheDataIsReset) {
    PlayerAnalyticsStats* stats = Launch();
    const int writes = Writes();
    // The launch has already asked once; these two calls must neither write nor raise the session
    // count.
    stats->GetUserStatsData();
    stats->GetUserStatsData();
    Frames(4);
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(stats->currentStats.sessionCount, 1);

    // Clears the counts in memory and permits another request, but leaves the stored record alone.
    // The next request therefore reads 1 from the backend and writes 2, not 1.
    stats->ResetData();
    EXPECT_EQ(stats->currentStats.sessionCount, 0);
    stats->GetUserStatsData();
    Frames(4);
    EXPECT_EQ(Writes(), writes + 1);
    EXPECT_EQ(stats->currentStats.sessionCount, 2) << "counted again from the stored record";
}

TEST_F(PlayerAnalyticsStatsTest, UnreadableRecordsAndDatesAreRepaired) {
    struct Case {
        const char* name;
        std::string stored;
        int sessions;
        std::string firstDay;
        int daysPassed;
        const char* logged;
    };
    // A record that cannot be parsed starts again at one session. Otherwise the count goes on, 4
    // to 5, and an unreadable first day is replaced by the last played day, here 28 April, three
    // days before the launch. If that is unreadable too, today is used and no days have passed.
    // 2024-13-40 has the right shape but is no date.
    const std::vector<Case> cases = {
        {"not JSON", "][", 1, "2024-05-01", 0, "counting starts anew"},
        {"first day unreadable, last day kept",
         R"({"sessionCount":4,"noOfDaysPlayed":2,"lastPlayedDate":"2024-04-28","firstTimePlayedDate":"28/04/2024"})",
         5, "2024-04-28", 3, "is unreadable; repaired"},
        {"both days unreadable",
         R"({"sessionCount":4,"noOfDaysPlayed":2,"lastPlayedDate":"","firstTimePlayedDate":"2024-13-40"})", 5,
         "2024-05-01", 0, "is unreadable; repaired"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::StartCapture();
        // Puts the damaged record in place before the launch reads it, overwriting the one left by
        // the previous case.
        Store(c.stored);
        PlayerAnalyticsStats* stats = Launch();
        EXPECT_EQ(stats->currentStats.sessionCount, c.sessions);
        EXPECT_EQ(stats->currentStats.firstTimePlayedDate, c.firstDay);
        EXPECT_EQ(stats->currentStats.daysPassed, c.daysPassed);
        EXPECT_TRUE(Logged(c.logged));
        // The repaired day must also reach the backend, or each later launch would have to repair
        // it again.
        EXPECT_NE(Stored().value_or("").find(R"("firstTimePlayedDate":")" + c.firstDay), std::string::npos);
        engine::Destroy(&stats->gameObject());
    }
}

TEST_F(PlayerAnalyticsStatsTest, AFailedReadIsLoggedAndWritesNothing) {
    // Makes the read fail by its operation name, while writes would still succeed; an unchanged
    // write count then means that none was tried.
    backend->settings().forcedErrors["GetUserData"] = platform::BackendErrorCode::kServiceError;
    const int writes = Writes();
    PlayerAnalyticsStats* stats = Launch();
    EXPECT_TRUE(Logged("Got error retrieving user analytics data:"));
    EXPECT_EQ(Writes(), writes);
    // The sync flag stays down and the counts stay at zero, and with no write sent those zeros
    // cannot replace a good stored record.
    EXPECT_FALSE(stats->userSyncedTheState);
    EXPECT_EQ(stats->currentStats.sessionCount, 0);
}

}  // namespace
