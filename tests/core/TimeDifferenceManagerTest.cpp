#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/TimeDifferenceManager.h"
#include "engine/GameObject.h"
#include "tests/core/CoreTestWorld.h"

using engine::DateTime;

namespace {

// Stands in for the game-server client: records each request and answers when told.
struct FakeServer {
    std::vector<std::string> urls;
    std::vector<std::function<void(TimeDifferenceManager::FetchResult)>> pending;

    void Install() {
        TimeDifferenceManager::SetServerRequest(
            [this](const std::string& url, std::function<void(TimeDifferenceManager::FetchResult)> done) {
                urls.push_back(url);
                pending.push_back(std::move(done));
            });
    }
    void Answer(bool ok, const std::string& body) {
        ASSERT_FALSE(pending.empty());
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done({ok, body});
    }
};

class TimeDifferenceManagerTest : public core_test::CoreTestWorld {
protected:
    FakeServer server;

    TimeDifferenceManager* MakeClock() {
        return w().CreateGameObject("Clock")->AddComponent<TimeDifferenceManager>();
    }
    DateTime DeviceUtc() { return DateTime::UtcNow(); }
};

TEST_F(TimeDifferenceManagerTest, ServerTimePlusDeviceTimeInAnyTimeZone) {
    for (int offsetMinutes : {0, 180, -300, 330}) {
        SCOPED_TRACE(offsetMinutes);
        w().simulatedClock()->SetLocalOffsetMinutes(offsetMinutes);
        server = {};
        server.Install();
        TimeDifferenceManager* clock = MakeClock();
        ASSERT_EQ(server.urls.size(), 1u);
        EXPECT_EQ(server.urls[0], "https://127.0.0.1:7000/api/utcDateTime");
        server.Answer(true, R"({"utcTime":"2024-05-01T10:00:00Z"})");
        Frames(1);
        ASSERT_TRUE(clock->isTimeSynced);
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
    server.Install();
    TimeDifferenceManager* clock = MakeClock();
    engine::Debug::ClearCapture();
    EXPECT_FALSE(clock->isTimeSynced);
    EXPECT_EQ(clock->GetDateTimeUtcNow(), DeviceUtc());
    EXPECT_TRUE(Logged("Time not yet synchronized. Please wait..."));
    std::string text = "unset";
    clock->CalculateTimeDifference("2024-05-02T10:00:00Z", [&](std::string t) { text = t; });
    EXPECT_EQ(text, "Synchronization pending...");
}

TEST_F(TimeDifferenceManagerTest, FailedOrUnreadableAnswersFallBackToDeviceUtc) {
    struct Case {
        const char* what;
        bool ok;
        const char* body;
    };
    const Case cases[] = {
        {"connection or HTTP error", false, ""},
        {"not JSON", true, "<html>502</html>"},
        {"utcTime unreadable", true, R"({"utcTime":"yesterday"})"},
        {"utcTime missing", true, R"({"time":"2024-05-01T10:00:00Z"})"},
        {"utcTime not text", true, R"({"utcTime":12})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server = {};
        server.Install();
        engine::Debug::ClearCapture();
        TimeDifferenceManager* clock = MakeClock();
        server.Answer(c.ok, c.body);
        Frames(1);
        EXPECT_TRUE(clock->isTimeSynced);
        EXPECT_TRUE(Logged("Failed to fetch server time, using device time as fallback."));
        Seconds(10);
        EXPECT_EQ(clock->GetDateTimeUtcNow(), DeviceUtc());
        engine::Destroy(&clock->gameObject());
        Frames(1);
    }
}

TEST_F(TimeDifferenceManagerTest, NoServerClientWiredSaysSoAndRunsOnDeviceTime) {
    TimeDifferenceManager* clock = MakeClock();
    Frames(1);
    EXPECT_TRUE(Logged("No game-server client wired"));
    EXPECT_TRUE(clock->isTimeSynced);
    EXPECT_EQ(clock->GetDateTimeUtcNow(), DeviceUtc());
}

TEST_F(TimeDifferenceManagerTest, LongPauseResynchronisesShortPauseDoesNot) {
    server.Install();
    TimeDifferenceManager* clock = MakeClock();
    server.Answer(true, R"({"utcTime":"2024-05-01T10:00:00Z"})");
    Frames(1);
    const DateTime synced = clock->GetDateTimeUtcNow();
    const DateTime deviceAtSync = DeviceUtc();
    EXPECT_EQ(synced, Utc(2024, 5, 1, 10, 0, 0));

    w().SendApplicationPause(true);
    Frames(1);
    w().simulatedClock()->Jump(4 * 60);
    w().SendApplicationPause(false);
    Frames(2);
    EXPECT_EQ(server.urls.size(), 1u);

    w().SendApplicationPause(true);
    Frames(1);
    w().simulatedClock()->Jump(6 * 60);
    w().SendApplicationPause(false);
    Frames(2);
    ASSERT_EQ(server.urls.size(), 2u);
    EXPECT_TRUE(Logged("Significant system time change detected."));
    // While the new answer is awaited the old correction stays in use.
    EXPECT_TRUE(clock->isTimeSynced);
    EXPECT_EQ(clock->GetDateTimeUtcNow() - synced, DeviceUtc() - deviceAtSync);
    server.Answer(true, R"({"utcTime":"2024-06-01T00:00:00Z"})");
    Frames(1);
    EXPECT_EQ(clock->GetDateTimeUtcNow(), Utc(2024, 6, 1, 0, 0, 0));
}

TEST_F(TimeDifferenceManagerTest, DeviceClockMovedForwardMovesTheGameClockUntilAResync) {
    server.Install();
    TimeDifferenceManager* clock = MakeClock();
    server.Answer(true, R"({"utcTime":"2024-05-01T10:00:00Z"})");
    Frames(1);
    w().simulatedClock()->Jump(24 * 3600);
    EXPECT_EQ(clock->GetDateTimeUtcNow(), Utc(2024, 5, 2, 10, 0, 0));
}

TEST_F(TimeDifferenceManagerTest, CountdownTexts) {
    server.Install();
    TimeDifferenceManager* clock = MakeClock();
    server.Answer(true, R"({"utcTime":"2024-05-01T10:00:00Z"})");
    Frames(1);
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
    server.Install();
    TimeDifferenceManager* first = MakeClock();
    engine::Ref<TimeDifferenceManager> second = MakeClock();
    EXPECT_EQ(server.urls.size(), 1u);
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(TimeDifferenceManager::instance.get(), first);
    server.Answer(true, R"({"utcTime":"2024-05-01T10:00:00Z"})");
    Frames(1);
    EXPECT_EQ(TimeDifferenceManager::UtcNow(), Utc(2024, 5, 1, 10, 0, 0));
}

}  // namespace
