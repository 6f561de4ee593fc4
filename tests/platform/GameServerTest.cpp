/*
 * Sends real HTTP requests, mostly to servers on this machine, and checks what reaches the
 * callback, including failures and shutdown in mid-request. Answers are delivered while frames run
 * and never inside Get, so a test starts its requests into Got records and then calls Until on
 * each. The first two tests cover time and path formatting and need no world.
 */
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/net/GameServer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RoundTripTime.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/SilentPort.h"

using namespace platform;

namespace {

TEST(RoundTripTimeTest, WritesUtcWithTrimmedFraction) {
    struct Case {
        int64_t ticks;
        const char* text;
    };
    // There are 10,000,000 ticks in a second, so 1234567 gives all seven digits and 5000000
    // shortens to .5. A zero fraction loses its point as well, and tick 0 is the start of year 1.
    for (Case c :
         {Case{engine::UtcTicksFromCivil(2024, 5, 1, 10, 0, 0) + 1234567, "2024-05-01T10:00:00.1234567Z"},
          Case{engine::UtcTicksFromCivil(2024, 2, 29, 23, 59, 59) + 5000000, "2024-02-29T23:59:59.5Z"},
          Case{engine::UtcTicksFromCivil(2025, 1, 1), "2025-01-01T00:00:00Z"},
          Case{0, "0001-01-01T00:00:00Z"}})
        EXPECT_EQ(FormatRoundTripUtc(c.ticks), c.text);
}

TEST(HttpClientTest, PathSegmentsArePercentEncoded) {
    EXPECT_EQ(HttpClient::EncodePathSegment("com.brimvale.farm"), "com.brimvale.farm");
    // The slash and question mark must be encoded, or they would split the path or start a query.
    // Text beyond ASCII is encoded byte by byte, as the next check shows.
    EXPECT_EQ(HttpClient::EncodePathSegment("a b/c?d"), "a%20b%2Fc%3Fd");
    EXPECT_EQ(HttpClient::EncodePathSegment("\xc3\xa9"), "%C3%A9");
}

class HttpTest : public platform_test::PlatformTest {
  protected:
    struct Got {
        int calls = 0;
        HttpResponse r;
    };
    // The callback keeps a reference, so the Got must outlive its request.
    std::function<void(const HttpResponse&)> Into(Got& g) {
        return [&g](const HttpResponse& r) { ++g.calls, g.r = r; };
    }
    // Real loopback traffic: step frames until answered, at most a few seconds of wall time.
    void Until(const Got& g) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (g.calls == 0 && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::yield();
        }
        Frames(2);  // a second answer would show here
    }
    HttpClient& http() { return w().System<HttpClient>(); }
};

TEST_F(HttpTest, LoopbackServerAnswersItsThreeRoutesAnd404Otherwise) {
    GameServer& server = w().System<GameServer>();
    GameServerSettings s;
    s.bundleId = "com.brimvale.farm";
    s.latestVersion = "1.4.2";
    ASSERT_TRUE(server.Start(s));
    w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2025, 6, 2, 8, 30, 0));
    Frames(1);  // the server samples the clock at frame start
    // Read after Start, when the server has its address.
    std::string base = server.baseUrl();
    Got version, time, game, other, unknown;
    http().Get(base + "/api/latestVersion/" + HttpClient::EncodePathSegment(s.bundleId), Into(version));
    http().Get(base + "/api/utcDateTime", Into(time));
    http().Get(base + "/api/game/com.brimvale.farm", Into(game));
    http().Get(base + "/api/nothing", Into(other));
    http().Get(base + "/api/latestVersion/com.someone.else", Into(unknown));
    EXPECT_EQ(version.calls + time.calls, 0);  // never inside the call
    for (Got* g : {&version, &time, &game, &other, &unknown}) Until(*g);

    ASSERT_TRUE(version.r.ok) << version.r.error;
    auto v = nlohmann::json::parse(version.r.body);
    EXPECT_EQ(v["bundleId"], "com.brimvale.farm");
    EXPECT_EQ(v["latestVersion"], "1.4.2");
    EXPECT_EQ(v["nextLatestVozeriEnabledIos"], false);
    EXPECT_EQ(v.size(), 9u);
    ASSERT_TRUE(time.r.ok);
    std::string utc = nlohmann::json::parse(time.r.body)["utcTime"];
    // Only the hour is compared, because the simulated clock moves on with the frames stepped
    // while waiting.
    EXPECT_EQ(utc.rfind("2025-06-02T08:", 0), 0u) << utc;
    EXPECT_EQ(nlohmann::json::parse(game.r.body)["bundleId"], "com.brimvale.farm");
    for (Got* g : {&version, &time, &game, &other, &unknown}) EXPECT_EQ(g->calls, 1);
    // An error status still brings an answer, but ok is false and the error text holds the status
    // line.
    for (Got* g : {&other, &unknown}) {
        EXPECT_FALSE(g->r.ok);
        EXPECT_EQ(g->r.status, 404);
        EXPECT_EQ(g->r.error, "HTTP/1.1 404");
    }

    // Canned answers replace a route: a body that is not JSON, or a server error.
    s.overrides["/api/utcDateTime"] = CannedAnswer{200, "not json", "text/plain"};
    s.overrides["/api/game/com.brimvale.farm"] = CannedAnswer{503, "{}"};
    // Starting again applies the new settings. The base URL is read afresh below and not reused.
    ASSERT_TRUE(server.Start(s));
    Got bad, down;
    http().Get(server.baseUrl() + "/api/utcDateTime", Into(bad));
    http().Get(server.baseUrl() + "/api/game/com.brimvale.farm", Into(down));
    Until(bad);
    Until(down);
    // The client judges only the status: 200 counts as ok whatever the body holds.
    EXPECT_TRUE(bad.r.ok);
    EXPECT_EQ(bad.r.body, "not json");
    EXPECT_FALSE(down.r.ok);
    EXPECT_EQ(down.r.status, 503);
}

TEST_F(HttpTest, RefusalTimeOutAndRefusedUrlsFailOnce) {
    GameServer& server = w().System<GameServer>();
    ASSERT_TRUE(server.Start());
    std::string closed = server.baseUrl() + "/api/utcDateTime";
    // Leaves an address where nothing listens any more, so connecting to it is refused.
    server.Stop();
    platform_test::SilentPort silent;
    // Must stay well below the five seconds Until allows, or the silent port would outlast the
    // wait.
    http().timeoutSeconds = 0.3;
    Got refused, timedOut, insecure, malformed, offline;
    http().Get(closed, Into(refused));
    http().Get(silent.url(), Into(timedOut));
    // Plain HTTP is refused for this outside host, though the loopback requests use it.
    http().Get("http://example.com/api/utcDateTime", Into(insecure));
    http().Get("ftp://127.0.0.1/x", Into(malformed));
    // Offline is on for this one call and off before a frame runs, so the client has to notice it
    // inside Get.
    Reachability::SetOffline(true);
    http().Get(silent.url(), Into(offline));
    Reachability::SetOffline(false);
    for (Got* g : {&refused, &timedOut, &insecure, &malformed, &offline}) {
        Until(*g);
        EXPECT_EQ(g->calls, 1);
        EXPECT_FALSE(g->r.ok);
        EXPECT_FALSE(g->r.error.empty());
    }
    EXPECT_EQ(insecure.r.error, "Insecure connection not allowed");
    // Failed requests must be cleared away too, not just answered.
    EXPECT_EQ(http().inFlight(), 0u);
}

TEST_F(HttpTest, DestroyingTheWorldMidRequestDropsTheAnswer) {
    platform_test::SilentPort silent;
    int calls = 0;
    http().Get(silent.url(), [&](const HttpResponse&) { ++calls; });
    // Gives the request a frame to get under way before the world goes.
    Frames(1);
    auto started = std::chrono::steady_clock::now();
    world.reset();  // aborts and joins the worker
    // The port never answers, so a quick return means the wait was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_EQ(calls, 0);
}

}  // namespace
