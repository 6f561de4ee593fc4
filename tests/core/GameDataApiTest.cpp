/*
 * Runs version and data requests over real loopback HTTP against the embedded game server, a
 * refusing port and a silent port. Each request gets a callback built by Into, which counts
 * answers in a Got record, and Until then pumps frames until the count moves. The tests hold the
 * API to one answer per request, null on failure, and to no answer once its object is destroyed.
 */
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/GameDataApi.h"
#include "engine/GameObject.h"
#include "platform/net/GameServer.h"
#include "platform/net/HttpClient.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/SilentPort.h"

namespace {

class GameDataApiTest : public platform_test::PlatformTest {
  protected:
    // The base URL is static, so it would outlive this test's world and redirect the next test's
    // requests if it were not cleared.
    void TearDown() override {
        GameDataApi::SetServerBaseUrl("");
        PlatformTest::TearDown();
    }
    struct Got {
        int calls = 0;
        std::optional<std::string> text;
    };
    // The callback holds a reference to g, so the record must outlive the request. Calls are
    // counted, not flagged, so that a second answer shows.
    GameDataApi::OnData Into(Got& g) {
        return [&g](const std::optional<std::string>& t) { ++g.calls, g.text = t; };
    }
    // Real loopback traffic: frames until answered, bounded in wall time, then a few more frames
    // in which a second answer would show.
    void Until(const Got& g) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (g.calls == 0 && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::yield();
        }
        Frames(3);
    }
};

TEST_F(GameDataApiTest, InstanceIsFoundOrCreatedOnceAndReadsEmptyAfterDestroy) {
    GameDataApi* first = GameDataApi::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "GameDataApi_Singleton");
    EXPECT_EQ(GameDataApi::Instance(), first);
    int named = 0;
    for (auto* g : w().objects()) named += g->name == "GameDataApi_Singleton";
    EXPECT_EQ(named, 1);

    w().Destroy(&first->gameObject());
    Frames(1);
    // The first singleton is gone after the frame above, so Instance has to search again. It must
    // pick this component and not create another object.
    auto* placed = w().CreateGameObject("LaunchApi")->AddComponent<GameDataApi>();
    EXPECT_EQ(GameDataApi::Instance(), placed);  // a scene's own component is found first
}

TEST_F(GameDataApiTest, FetchGameVersionAnswersTheEmbeddedServersRecord) {
    platform::GameServerSettings s;
    s.bundleId = "com.brimvale.farm";
    s.latestVersion = "2.0.1";
    ASSERT_TRUE(w().System<platform::GameServer>().Start(s));
    Got version, data;
    GameDataApi::Instance()->FetchGameVersion("com.brimvale.farm", Into(version));
    GameDataApi::Instance()->FetchGameData("com.brimvale.farm", Into(data));
    // Fetching only starts a request. The answer comes in a later frame, so no callback may have
    // run yet.
    EXPECT_EQ(version.calls, 0);
    Until(version);
    Until(data);
    ASSERT_EQ(version.calls, 1);
    ASSERT_TRUE(version.text);
    EXPECT_EQ(nlohmann::json::parse(*version.text)["latestVersion"], "2.0.1");
    ASSERT_TRUE(data.text);
    EXPECT_EQ(nlohmann::json::parse(*data.text)["bundleId"], "com.brimvale.farm");
}

TEST_F(GameDataApiTest, NotFoundRefusalAndTimeOutAnswerNullOnceWithALogLine) {
    platform_test::SilentPort silent;
    auto& server = w().System<platform::GameServer>();
    ASSERT_TRUE(server.Start());
    std::string running = server.baseUrl();
    // The 0.3 second limit lies far below the 5 seconds Until allows, so the silent port ends as a
    // time-out answer and not as an exhausted wait.
    w().System<platform::HttpClient>().timeoutSeconds = 0.3;

    struct Case {
        const char* what;
        std::string base;
        std::string bundle;
    };
    platform::GameServer other(w());  // a second server, stopped at once: its port refuses
    ASSERT_TRUE(other.Start());
    std::string closed = other.baseUrl();
    other.Stop();
    for (const Case& c :
         {Case{"404", running, "com.someone.else"}, Case{"refused", closed, "com.brimvale.farm"},
          Case{"time-out", silent.base(), "com.brimvale.farm"}}) {
        SCOPED_TRACE(c.what);
        // Without this, the log line of an earlier case would satisfy the check of a later one.
        engine::Debug::ClearCapture();
        GameDataApi::SetServerBaseUrl(c.base);
        Got g;
        GameDataApi::Instance()->FetchGameVersion(c.bundle, Into(g));
        Until(g);
        EXPECT_EQ(g.calls, 1);
        EXPECT_FALSE(g.text);
        EXPECT_TRUE(Logged("Error while fetching game data: "));
    }
}

TEST_F(GameDataApiTest, DestroyedMidRequestNeverAnswers) {
    platform_test::SilentPort silent;
    GameDataApi::SetServerBaseUrl(silent.base());
    w().System<platform::HttpClient>().timeoutSeconds = 0.3;
    Got g;
    GameDataApi* api = GameDataApi::Instance();
    api->FetchGameVersion("com.brimvale.farm", Into(g));
    Frames(1);
    w().Destroy(&api->gameObject());
    // Until cannot serve here, because it waits for an answer that must not come. The loop watches
    // the client's in-flight count instead and leaves the 0.3 second time-out ample room.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (w().System<platform::HttpClient>().inFlight() > 0 && std::chrono::steady_clock::now() < end) {
        Frames(1);
        std::this_thread::yield();
    }
    Frames(3);
    EXPECT_EQ(g.calls, 0);
    EXPECT_EQ(w().System<platform::HttpClient>().inFlight(), 0u);
}

}  // namespace
