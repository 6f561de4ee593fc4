// The game clock against the embedded game server: the server's time plus the device time run
// since, the fallbacks, the resynchronisation after a long pause.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "core/GameDataApi.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "platform/net/GameServer.h"
#include "tests/platform/PlatformFixture.h"

using engine::DateTime;

namespace {

class TimeDifferenceManagerTest : public platform_test::PlatformTest {
  protected:
    // The server's own clock: it stands still unless the test moves it.
    engine::SimulatedClock serverClock{engine::UtcTicksFromCivil(2024, 5, 1, 10, 0, 0), [] { return 0.0; }};

    void SetUp() override {
        PlatformTest::SetUp();
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 8, 0, 0));
        Serve({});
    }
    void TearDown() override {
        GameDataApi::SetServerBaseUrl("");
        PlatformTest::TearDown();
    }
    // The embedded game server, on the test's clock; overrides replace its time answer.
    void Serve(std::map<std::string, platform::CannedAnswer> overrides) {
        platform::GameServerSettings s;
        s.clock = &serverClock;
        s.overrides = std::move(overrides);
        ASSERT_TRUE(w().System<platform::GameServer>().Start(s));
        Frames(1);  // the server reads its clock at frame start
    }
    TimeDifferenceManager* MakeClock() {
        return w().CreateGameObject("Clock")->AddComponent<TimeDifferenceManager>();
    }
    // Real loopback traffic: frames until the clock has its answer, bounded in wall time. No
    // frame runs after the one that took the answer.
    void UntilSynced(TimeDifferenceManager* clock) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!clock->isTimeSynced && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::yield();
        }
        ASSERT_TRUE(clock->isTimeSynced);
    }
    // Time requests answered so far (the HTTP client's journal).
    int Requests() const {
        std::ifstream in(root / "state" / "http-journal.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find("\"op\":\"GET\"") != std::string::npos;
        return n;
    }
    static DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
        return DateTime(y, mo, d, h, mi, s, engine::DateTimeKind::Utc);
    }
    DateTime DeviceUtc() { return DateTime::UtcNow(); }
};

TEST_F(TimeDifferenceManagerTest, ServerTimePlusDeviceTimeInAnyTimeZone) {
    for (int offsetMinutes : {0, 180, -300, 330}) {
        SCOPED_TRACE(offsetMinutes);
        w().simulatedClock()->SetLocalOffsetMinutes(offsetMinutes);
        TimeDifferenceManager* clock = MakeClock();
        EXPECT_EQ(clock->TimeApiUrl, w().System<platform::GameServer>().baseUrl() + "/api/utcDateTime");
        UntilSynced(clock);
        w().simulatedClock()->Jump(90);
        EXPECT_EQ(clock->GetDateTimeUtcNow(), Utc(2024, 5, 1, 10, 1, 30));
        EXPECT_EQ(clock->GetDateTimeUtcNow().ToRoundTripText(), "2024-05-01T10:01:30Z");
        // A time-zone change afterwards does not move the game clock.
        w().simulatedClock()->SetLocalOffsetMinutes(offsetMinutes + 60);
        EXPECT_EQ(clock->GetDateTimeUtcNow(), Utc(2024, 5, 1, 10, 1, 30));
        engine::Destroy(&clock->gameObject());
        Frames(1);
    }
}

TEST_F(TimeDifferenceManagerTest, BeforeTheAnswerDeviceUtcWithAWarning) {
    TimeDifferenceManager* clock = MakeClock();
    engine::Debug::ClearCapture();
    EXPECT_FALSE(clock->isTimeSynced);  // the answer comes a frame later at the soonest
    EXPECT_EQ(clock->GetDateTimeUtcNow(), DeviceUtc());
    EXPECT_TRUE(Logged("Time not yet synchronized. Please wait..."));
    std::string text = "unset";
    clock->CalculateTimeDifference("2024-05-02T10:00:00Z", [&](std::string t) { text = t; });
    EXPECT_EQ(text, "Synchronization pending...");
}

TEST_F(TimeDifferenceManagerTest, FailedOrUnreadableAnswersFallBackToDeviceUtc) {
    struct Case {
        const char* what;
        std::string base;  // the game server's address; empty: the embedded one
        int status;
        const char* body;  // the time answer; null: the server's own
    };
    const Case cases[] = {
        {"connection refused", "http://127.0.0.1:1", 200, nullptr},
        {"HTTP error", "", 503, "{}"},
        {"not JSON", "", 200, "<html>502</html>"},
        {"utcTime unreadable", "", 200, R"({"utcTime":"yesterday"})"},
        {"utcTime missing", "", 200, R"({"time":"2024-05-01T10:00:00Z"})"},
        {"utcTime not text", "", 200, R"({"utcTime":12})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDataApi::SetServerBaseUrl(c.base);
        std::map<std::string, platform::CannedAnswer> overrides;
        if (c.body) overrides["/api/utcDateTime"] = platform::CannedAnswer{c.status, c.body};
        Serve(overrides);
        engine::Debug::ClearCapture();
        TimeDifferenceManager* clock = MakeClock();
        UntilSynced(clock);
        EXPECT_TRUE(Logged("Failed to fetch server time, using device time as fallback."));
        Seconds(10);
        EXPECT_EQ(clock->GetDateTimeUtcNow(), DeviceUtc());
        engine::Destroy(&clock->gameObject());
        Frames(1);
    }
}

TEST_F(TimeDifferenceManagerTest, LongPauseResynchronisesShortPauseDoesNot) {
    TimeDifferenceManager* clock = MakeClock();
    UntilSynced(clock);
    const DateTime synced = clock->GetDateTimeUtcNow();
    const DateTime deviceAtSync = DeviceUtc();
    EXPECT_EQ(synced, Utc(2024, 5, 1, 10, 0, 0));
    // From now on the server would answer a month later.
    serverClock.SetUtcTicks(engine::UtcTicksFromCivil(2024, 6, 1, 0, 0, 0));

    w().SendApplicationPause(true);
    Frames(1);
    w().simulatedClock()->Jump(4 * 60);
    w().SendApplicationPause(false);
    Seconds(1);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(clock->GetDateTimeUtcNow() - synced, DeviceUtc() - deviceAtSync) << "the old correction";

    w().SendApplicationPause(true);
    Frames(1);
    w().simulatedClock()->Jump(6 * 60);
    w().SendApplicationPause(false);
    Frames(1);
    EXPECT_TRUE(Logged("Significant system time change detected."));
    // While the new answer is awaited the old correction stays in use.
    EXPECT_TRUE(clock->isTimeSynced);
    EXPECT_EQ(clock->GetDateTimeUtcNow() - synced, DeviceUtc() - deviceAtSync);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Requests() < 2 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    ASSERT_EQ(Requests(), 2);
    const DateTime june = Utc(2024, 6, 1, 0, 0, 0);
    // The answer comes back on the network's own thread and is taken at a frame's start.
    const auto answered = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (clock->GetDateTimeUtcNow() < june && std::chrono::steady_clock::now() < answered) {
        std::this_thread::yield();
        Frames(1);
    }
    EXPECT_GE(clock->GetDateTimeUtcNow(), june);
    EXPECT_LT(clock->GetDateTimeUtcNow(), june.AddSeconds(1));
}

TEST_F(TimeDifferenceManagerTest, DeviceClockMovedForwardMovesTheGameClockUntilAResync) {
    TimeDifferenceManager* clock = MakeClock();
    UntilSynced(clock);
    w().simulatedClock()->Jump(24 * 3600);
    EXPECT_EQ(clock->GetDateTimeUtcNow(), Utc(2024, 5, 2, 10, 0, 0));
}

TEST_F(TimeDifferenceManagerTest, CountdownTexts) {
    TimeDifferenceManager* clock = MakeClock();
    UntilSynced(clock);
    DateTime now = clock->GetDateTimeUtcNow();
    struct Case {
        engine::TimeSpan ahead;
        const char* text;
    };
    const Case cases[] = {
        {engine::TimeSpan(1, 1, 30, 0), "1D 1H"},
        {engine::TimeSpan(0, 5, 7, 0), "5H 7M"},
        {engine::TimeSpan(0, 23, 59, 0), "23H 59M"},
        {engine::TimeSpan(3, 0, 0, 0), "3D 0H"},
    };
    for (const Case& c : cases) {
        std::string text;
        clock->CalculateTimeDifference((now + c.ahead).ToRoundTripText(), [&](std::string t) { text = t; });
        EXPECT_EQ(text, c.text);
    }
    // An end written with an offset is converted to UTC first.
    std::string text;
    clock->CalculateTimeDifference("2024-05-01T17:00:00+02:00", [&](std::string t) { text = t; });
    EXPECT_EQ(text, "5H 0M");
}

TEST_F(TimeDifferenceManagerTest, SecondClockDestroysItselfWithoutARequest) {
    TimeDifferenceManager* first = MakeClock();
    engine::Ref<TimeDifferenceManager> second = MakeClock();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(TimeDifferenceManager::instance.get(), first);
    UntilSynced(first);
    Seconds(1);
    EXPECT_EQ(Requests(), 1);
    const DateTime now = TimeDifferenceManager::UtcNow();
    EXPECT_GE(now, Utc(2024, 5, 1, 10, 0, 0));
    EXPECT_LT(now, Utc(2024, 5, 1, 10, 0, 2));
}

}  // namespace
