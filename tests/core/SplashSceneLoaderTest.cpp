// The launch: its waits in order, the bar, the version rule and the no-internet panel, driven
// frame by frame. The game server is the embedded one; the data sets are cached already and
// released when the test hands the remote-data cache its versions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "backend/PlayerAnalyticsStats.h"
#include "backend/PushNotifications.h"
#include "backend/TitleDataVersionHandler.h"
#include "core/GameDataApi.h"
#include "core/GameLocalization.h"
#include "core/LaunchSettings.h"
#include "core/LocalizationSettings.h"
#include "core/SplashSceneLoader.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/Notice.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "platform/Reachability.h"
#include "platform/content/ContentPacks.h"
#include "platform/net/GameServer.h"
#include "platform/net/HttpClient.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

fs::path RepoData() {
    return testsupport::SourceDir() / "data";
}

class SplashSceneLoaderTest : public testing_support::TestWorld {
  protected:
    // A folder of this test's own, holding the pack, its cache and the app's folders. Removed
    // again in TearDown.
    fs::path dir;
    // Build sets this anew for each launch scene. A pointer kept from before a reload belongs to a
    // scene that is gone, so tests that reload look the loader up again.
    SplashSceneLoader* loader = nullptr;
    // Read by Build while the scene loads, so a test has to clear it before Launch.
    bool withLaunchComponents = true;

    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory());
        LocalizationSettings::SetStringsFolder(RepoData() / "strings");
        // The process id and the test name keep runs side by side out of each other's files. An
        // earlier run may have had the same id, which is why the folder is emptied before use.
        dir = fs::temp_directory_path() / ("brimvale-launch-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "pack");
        engine::AppPaths::Configure((dir / "folders").string());
        engine::AppPaths::EnsureExist();
        // One 1000-byte file, copied at 1500 bytes per game second.
        WritePack(1000);
        auto& packs = w().System<platform::ContentPacks>();
        packs.settings().packFolder = dir / "pack";
        packs.settings().cacheFolder = dir / "cache";
        // At this pace the 1000-byte file takes 1000 / 1500, about 0.67 s of game time. The waits
        // in the tests are chosen around that figure.
        packs.settings().bytesPerGameSecond = 1500;
        LaunchSettings::Current().applicationVersion = "1.2.0";
        platform::Reachability::SetOffline(false);
        Serve("1.2.0", "1.3.0");
        // Every data set is cached already: the cache only waits for the versions.
        for (const auto& set : TitleDataVersionHandler::DataSets())
            engine::PlayerPrefs::SetString(set.jsonKey, "{}");
        // Build runs at every load of scene 0, so a reload gives a new loader with its gates
        // closed. Scene 1 holds nothing but the object that InFarm looks for.
        w().RegisterScene(0, "Splash", [this](engine::World& wd) { Build(wd); });
        w().RegisterScene(1, "GamePlay", [](engine::World& wd) { wd.CreateGameObject("Farm"); });
    }
    // Undoes the settings that outlive a test's world: the server address, the offline switch, the
    // strings folder and the preference store. Logging is turned on again because the launch
    // itself switches it off.
    void TearDown() override {
        GameDataApi::SetServerBaseUrl("");
        platform::Reachability::SetOffline(false);
        engine::Debug::SetEnabled(true);
        LocalizationSettings::SetStringsFolder({});
        TestWorld::TearDown();
        engine::PlayerPrefs::Use(nullptr);
        fs::remove_all(dir);
    }

    // The embedded game server's version record for our bundle id; overrides replace its answer.
    void Serve(const char* latest, const char* next, std::optional<std::string> answer = std::nullopt) {
        platform::GameServerSettings s;
        s.bundleId = LaunchSettings::Current().bundleId;
        s.latestVersion = latest;
        s.nextReleaseVersionAndroid = next;
        // The canned answer has status 200, so the request succeeds and it is the body alone that
        // cannot be read. The path must carry the same bundle id that the launch asks for.
        if (answer) s.overrides["/api/latestVersion/" + s.bundleId] = platform::CannedAnswer{200, *answer};
        ASSERT_TRUE(w().System<platform::GameServer>().Start(s));
    }
    // Frames with the game server's traffic settled before each, as the headless run steps: an
    // answer arrives in the frame after its request, however loaded the machine is.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Waits in real time, during which the game clock stands still, so a slow answer costs
            // no game frames. After 5 s the frame is stepped anyway, so a request that hangs slows
            // the test and does not block it.
            platform::HttpClient& http = w().System<platform::HttpClient>();
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (http.inFlight() > 0 && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            TestWorld::Frames(1);
        }
    }
    // Counts unscaled time, so it also ends while the time scale is 0, as behind the no-internet
    // panel. The 1e-6 absorbs rounding in the summed frame times, which could otherwise cost one
    // frame too many.
    void Seconds(double s) {
        const double end = w().unscaledTime() + s - 1e-6;
        while (w().unscaledTime() < end) Frames(1);
    }

    // The size of the logo sets how long the download takes. The manifest's key has to equal the
    // loader's assetToDownload.
    void WritePack(size_t bytes) {
        std::ofstream(dir / "pack" / "manifest.json")
            << R"({"key": "FarmContent", "sprites": {"Logo": "logo.ppm"}, "textures": {}})";
        std::ofstream(dir / "pack" / "logo.ppm", std::ios::binary) << std::string(bytes, 'x');
    }

    engine::Text* Label(engine::World& wd, const char* name) {
        return wd.CreateGameObject(name)->AddComponent<engine::Text>();
    }
    // Starts inactive, so finding the panel active later proves that the launch opened it.
    GameObject* Hidden(engine::World& wd, const char* name) {
        GameObject* g = wd.CreateGameObject(name);
        g->SetActive(false);
        return g;
    }
    void Build(engine::World& wd) {
        // One test may load this scene several times, and an object kept from the load before must
        // not get a twin. Hence the search before creating.
        if (!wd.FindObjectOfType<GameLocalization>(true))
            wd.CreateGameObject("GameLocalization")->AddComponent<GameLocalization>();
        if (withLaunchComponents) {
            // What the launch calls: kept across loads, or made with each launch scene.
            if (!wd.FindObjectOfType<PushNotifications>(true))
                wd.CreateGameObject("PushNotifications")->AddComponent<PushNotifications>();
            if (!wd.FindObjectOfType<PlayerAnalyticsStats>(true))
                wd.CreateGameObject("PlayerAnalyticsStats")->AddComponent<PlayerAnalyticsStats>();
            wd.CreateGameObject("GameDataApi")->AddComponent<GameDataApi>();
        }
        // The references are filled within the scene's build, so they are in place before a test
        // steps the first frame.
        loader = wd.CreateGameObject("SplashSceneLoader")->AddComponent<SplashSceneLoader>();
        loader->LoadingBar = wd.CreateGameObject("Bar")->AddComponent<engine::Image>();
        loader->LoadingBar->set_fillAmount(0);
        loader->loadingText = Label(wd, "LoadingText");
        loader->downloadingTxt = Label(wd, "DownloadingText");
        loader->Splash = Hidden(wd, "Splash");
        loader->forceUpdatePopUp = Hidden(wd, "ForceUpdate");
        loader->NoInternetPopUp = Hidden(wd, "NoInternet");
        loader->noInternetMessageText = Label(wd, "NoInternetMessage");
        GameObject* hint = wd.CreateGameObject("Hint");
        hint->AddComponent<engine::Text>();
        loader->hintTextField = hint->AddComponent<AdjustLocalizedText>();
        // Padded to two digits: index 0 holds "Hint01" and index 19 holds "Hint20".
        for (int i = 1; i <= 20; ++i) loader->hints.push_back(fmt::format("Hint{:02}", i));
        loader->assetToDownload = "FarmContent";
        if (withLaunchComponents) {
            // The remote-data cache moves the launch's bar while the sets arrive.
            auto* cache =
                wd.CreateGameObject("TitleDataVersionHandler")->AddComponent<TitleDataVersionHandler>();
            // Both drive the same image: the cache fills the first quarter and the loader carries
            // on from 0.25.
            cache->LoadingBar = loader->LoadingBar;
        }
    }
    // Builds the scene at once without stepping a frame, so a test can still set fields such as
    // testing before the launch begins to run.
    void Launch() {
        w().LoadSceneImmediate(0);
        loader = w().FindObjectOfType<SplashSceneLoader>();
    }
    std::string Status() const { return loader->downloadingTxt->text; }
    // What the sign-in hands the remote-data cache: no readable versions, so the cached sets stand.
    void HandOverVersions() { TitleDataVersionHandler::instance->ManageVersions(""); }
    // The cache's wait ran through: the launch passed every gate before it.
    bool DataWaitDone() const {
        // A scene without the cache has no instance; that counts as not done.
        TitleDataVersionHandler* cache = TitleDataVersionHandler::instance.get();
        return cache && cache->AllDataDownloadedFromBackend;
    }
    // Steps until the version check has ended (passed, or stopped at the update panel).
    bool VersionChecked() {
        // Looks before it steps, so a check that has already ended costs no frame. Ten frames
        // without an end give false. True covers both outcomes, so the caller still has to ask
        // which one it was.
        for (int i = 0; i < 10 && !loader->waitforVersionCheck && !loader->forceUpdatePopUp->activeSelf();
             ++i)
            Frames(1);
        return loader->waitforVersionCheck || loader->forceUpdatePopUp->activeSelf();
    }
    bool InFarm() const { return world->FindPath("Farm") != nullptr; }
};

TEST_F(SplashSceneLoaderTest, DownloadShowsItsPercentAloneUntilTwentyPercentThenTheBarFollows) {
    Launch();
    std::vector<std::string> statuses;
    bool sawFifteen = false;
    // Stops at normalLoad, with 600 frames as a limit in case the download never ends. The list
    // takes a status just when it changes, which keeps the failure message short.
    for (int f = 0; f < 600 && !loader->normalLoad; ++f) {
        Frames(1);
        if (statuses.empty() || statuses.back() != Status()) statuses.push_back(Status());
        if (Status() == "DOWNLOADING  15 %") {
            sawFifteen = true;
            EXPECT_FLOAT_EQ(loader->LoadingBar->fillAmount(), 0.0f);
            EXPECT_EQ(loader->loadingText->text, "");
        }
        // x is the share copied so far. The step above may have been the one that ended the
        // download, and then the status and texts have moved on; normalLoad leaves that frame out.
        if (loader->x > 0.2f && !loader->normalLoad && Status().starts_with("DOWNLOADING")) {
            EXPECT_EQ(loader->loadingText->text, SplashSceneLoader::WholePercent(loader->x));
        }
    }
    // Without this the checks at 15 % could be skipped unseen: they run only if some frame lands
    // on exactly that percentage.
    EXPECT_TRUE(sawFifteen) << ::testing::PrintToString(statuses);
    ASSERT_TRUE(loader->assetDownloaded);
    EXPECT_EQ(Status(), "Loading");
    EXPECT_TRUE(fs::exists(dir / "cache" / "logo.ppm"));
    for (const std::string& s : statuses)
        if (!s.empty() && s != "Loading") {
            EXPECT_TRUE(s.starts_with("DOWNLOADING  ") && s.ends_with(" %")) << s;
        }
    EXPECT_TRUE(loader->Splash->activeSelf());
    EXPECT_TRUE(PushNotifications::instance);
    EXPECT_FALSE(Logged("The launch scene has no PushNotifications")) << "the permission is asked of it";
    EXPECT_FALSE(engine::Debug::enabled());
}

// A cache folder that cannot take the copy (a file stands where it should be): the download fails
// part way, and the launch goes on without the cache, telling the player once, instead of holding
// at its last percentage for good.
TEST_F(SplashSceneLoaderTest, ACacheThatCannotTakeTheCopyEndsTheDownloadWithANotice) {
    std::ofstream(dir / "blocked") << "not a folder";
    // Has to come before Launch, since the copy starts with the launch scene.
    w().System<platform::ContentPacks>().settings().cacheFolder = dir / "blocked" / "cache";
    Launch();
    // Three times what the whole copy would take, so a launch stuck at a percentage would show.
    Seconds(2.0);
    EXPECT_TRUE(loader->assetDownloaded);
    EXPECT_TRUE(loader->normalLoad);
    EXPECT_EQ(Status(), "Loading");
    const std::vector<std::string> told = engine::Notice::told();
    // Exactly one, although the launch has run on for a while since the copy failed: the notice is
    // not repeated.
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find("content could not be kept in " + (dir / "blocked" / "cache").string()),
              std::string::npos)
        << told[0];
    // The rest of the launch is as with a cache: on to the farm.
    ASSERT_TRUE(VersionChecked());
    // Opens by hand what the player and the backend would: the tracking answer, the sign-in and
    // the versions. After that the launch must reach the farm by itself.
    loader->trackingPermissionBool = true;
    loader->startLoadling = true;
    HandOverVersions();
    for (int f = 0; f < 600 && !InFarm(); ++f) Frames(1);
    EXPECT_TRUE(InFarm());
}

TEST_F(SplashSceneLoaderTest, HoldsForThePauseAndTheSignInThenLoadsTheFarmAboveTheBarsFill) {
    Launch();
    Seconds(1.0);  // the download ends within 0.7 s
    ASSERT_TRUE(loader->normalLoad);
    // Every gate but sign-in is open early: the 3.84 s pause and the sign-in still hold.
    ASSERT_TRUE(VersionChecked());
    EXPECT_TRUE(loader->waitforVersionCheck);
    loader->trackingPermissionBool = true;
    HandOverVersions();
    // The pause counts from the end of the download, so it ends about 0.67 + 3.84 = 4.51 s into
    // the launch. Here 1.0 + 3.3 = 4.3 s have passed, which leaves room for the two frames after
    // the sign-in opens. Counted from the launch's start, the pause would be over by now.
    Seconds(3.3);
    loader->startLoadling = true;
    Frames(2);
    EXPECT_FALSE(DataWaitDone()) << "the 3.84 s pause is not over";
    for (int f = 0; f < 120 && !DataWaitDone(); ++f) Frames(1);
    ASSERT_TRUE(DataWaitDone());
    EXPECT_FALSE(Logged("The launch scene has no PlayerAnalyticsStats")) << "the statistics are asked of it";
    EXPECT_FLOAT_EQ(loader->LoadingBar->fillAmount(), 0.25f) << "the cache's share of the bar";

    // The farm loads in the background: the bar stays at F until the load passes 0.25.
    std::vector<std::pair<std::string, float>> seen;
    for (int f = 0; f < 30 && !InFarm(); ++f) {
        Frames(1);
        // Sampled only while the farm is absent, because loading it replaces the scene that the
        // loader and its bar live in.
        if (loader && !InFarm()) seen.emplace_back(Status(), loader->LoadingBar->fillAmount());
    }
    ASSERT_TRUE(InFarm());
    EXPECT_EQ(w().activeSceneName(), "GamePlay");
    bool held = false, rose = false;
    for (const auto& [status, fill] : seen) {
        // With two spaces after it, the word is followed by a percentage; the plain "Loading"
        // belongs to the stretch where the bar is held.
        if (!status.starts_with("Loading  ")) {
            EXPECT_FLOAT_EQ(fill, 0.25f) << status;
            held = true;
            continue;
        }
        // The prefix is nine characters long, and stof stops at the space before the percent sign:
        // "Loading  50 %" gives 0.5.
        const float p = std::stof(status.substr(9)) / 100.0f;
        EXPECT_GT(p, 0.25f);
        // At p = 0.5 the bar stands at 0.25 + 0.75 * 0.5 = 0.625. The status shows whole percents,
        // so p may be off by up to 0.01, which moves the expected fill by 0.0075; the tolerance
        // covers that.
        EXPECT_NEAR(fill, 0.25f + 0.75f * p, 0.0101f) << status;
        rose = true;
    }
    // The loop above would also pass on an empty list. These two make sure that both stretches
    // were really seen.
    EXPECT_TRUE(held);
    EXPECT_TRUE(rose);
}

TEST_F(SplashSceneLoaderTest, EachWaitHoldsTheLaunchAloneUntilItOpens) {
    Launch();
    Seconds(1.0);  // the pack is cached from here on
    enum class Gate { signIn, tracking, version, dataSets };
    for (Gate closed : {Gate::signIn, Gate::tracking, Gate::version, Gate::dataSets}) {
        SCOPED_TRACE(static_cast<int>(closed));
        // This load takes effect with the next frame, not at once, so the loader is looked up
        // after it.
        w().LoadScene(0);
        Frames(1);
        loader = w().FindObjectOfType<SplashSceneLoader>();
        ASSERT_FALSE(loader->normalLoad);
        // Let the real check finish before any gate is touched. An answer arriving later would
        // open the version gate while the test means to keep it closed.
        ASSERT_TRUE(VersionChecked());
        auto open = [&](Gate gate) {
            switch (gate) {
                case Gate::signIn:
                    loader->startLoadling = true;
                    break;
                case Gate::tracking:
                    loader->trackingPermissionBool = true;
                    break;
                case Gate::version:
                    // Sets the same flag that a passed check sets.
                    loader->waitforVersionCheck = true;
                    break;
                case Gate::dataSets:
                    HandOverVersions();
                    break;
            }
        };
        for (Gate g : {Gate::signIn, Gate::tracking, Gate::version, Gate::dataSets})
            if (g != closed) open(g);
        // The finished check has left this flag true, so merely not calling open would not close
        // the gate.
        if (closed == Gate::version) loader->waitforVersionCheck = false;  // as if still unanswered
        Seconds(6);                                                        // the pause is over
        EXPECT_EQ(Status(), "") << "a cached pack shows no download";
        // Three gates are open and the 3.84 s pause has run out, so the closed gate alone can be
        // what holds the launch.
        EXPECT_FALSE(DataWaitDone());
        EXPECT_FALSE(InFarm());
        open(closed);
        Seconds(2);
        EXPECT_TRUE(InFarm());
    }
}

TEST_F(SplashSceneLoaderTest, VersionRule) {
    struct Case {
        const char* name;
        bool testing;
        const char* app;
        const char* latest;
        const char* next;
        std::optional<std::string> answer;  // replaces the server's record
        bool unreachable;
        bool passes;
    };
    // A version passes when its text equals the latest or the next release exactly: "1.2.0" is not
    // "1.2", and letter case counts. The last three rows use 1.0.0, which matches neither, so they
    // pass because of testing, the failed request or the unreadable body.
    const Case cases[] = {
        {"equal to latest", false, "1.2.0", "1.2.0", "1.3.0", {}, false, true},
        {"equal to next release only", false, "1.3.0", "1.2.0", "1.3.0", {}, false, true},
        {"1.2.0 against 1.2", false, "1.2.0", "1.2", "1.3.0", {}, false, false},
        {"letter case differs", false, "1.2.0-rc", "1.2.0-RC", "1.3.0", {}, false, false},
        {"testing passes an outdated version", true, "1.0.0", "1.2.0", "1.3.0", {}, false, true},
        {"failed request", false, "1.0.0", "1.2.0", "1.3.0", {}, true, true},
        {"unreadable answer", false, "1.0.0", "1.2.0", "1.3.0", std::string("<html>"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchSettings::Current().applicationVersion = c.app;
        Serve(c.latest, c.next, c.answer);
        // The unreachable row sends the client to a port where this test runs no server, so the
        // request itself fails. The address is set in each round, so one row's choice does not
        // carry over to the next.
        GameDataApi::SetServerBaseUrl(c.unreachable ? "http://127.0.0.1:1" : "");
        Launch();
        // Must follow Launch, which makes a new loader, and come before the first frame, in which
        // the check may already begin.
        loader->testing = c.testing;
        ASSERT_TRUE(VersionChecked());
        EXPECT_EQ(loader->waitforVersionCheck, c.passes);
        EXPECT_EQ(loader->forceUpdatePopUp->activeSelf(), !c.passes);
        if (!c.passes) {
            // A dead end: every other gate opens and the launch stays.
            loader->startLoadling = loader->trackingPermissionBool = true;
            HandOverVersions();
            // Well past the copy and the pause, about 4.5 s together, so the version gate is what
            // still holds.
            Seconds(10);
            EXPECT_FALSE(DataWaitDone());
            EXPECT_EQ(w().activeScene(), 0);
            EXPECT_TRUE(loader->forceUpdatePopUp->activeSelf());
            // Its update button leads to the game's store page.
            platform::UrlOpener::Reset();
            loader->OnUpdateButton();
            // Two rows end at the panel. The opener is reset for each, so a count of one belongs
            // to this press.
            ASSERT_EQ(platform::UrlOpener::Shared().opened().size(), 1u);
            EXPECT_EQ(platform::UrlOpener::Shared().opened()[0],
                      LaunchSettings::Current().storePageUrl + LaunchSettings::Current().bundleId);
        }
    }
}

TEST_F(SplashSceneLoaderTest, NoInternetStopsTimeUntilAReloadWithInternet) {
    platform::Reachability::SetOffline(true);
    Launch();
    Frames(1);
    EXPECT_TRUE(loader->NoInternetPopUp->activeSelf());
    EXPECT_FLOAT_EQ(w().timeScale(), 0.0f);
    ASSERT_TRUE(VersionChecked()) << "offline the request fails at once, and a failed check passes";
    loader->startLoadling = loader->trackingPermissionBool = true;
    HandOverVersions();
    // These are 20 s of unscaled time. Game time stands still meanwhile, so neither the copy nor
    // the pause gets anywhere.
    Seconds(20);
    EXPECT_LT(loader->x, 0.01f) << "the download runs on game time";
    EXPECT_FALSE(loader->normalLoad);
    EXPECT_FALSE(DataWaitDone()) << "timed waits stand still";

    // The allocator may place a reloaded scene's loader where the old one was: tell them by id.
    SplashSceneLoader* first = loader;
    // Taken before the reload, after which the first loader may no longer exist to be asked.
    const int firstId = first->GetInstanceID();
    loader->relaodGame();
    Frames(2);
    loader = w().FindObjectOfType<SplashSceneLoader>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->GetInstanceID(), firstId) << "no reload without internet";

    platform::Reachability::SetOffline(false);
    loader->relaodGame();
    Frames(2);
    loader = w().FindObjectOfType<SplashSceneLoader>();
    ASSERT_TRUE(loader);
    ASSERT_NE(loader->GetInstanceID(), firstId);
    EXPECT_FALSE(loader->NoInternetPopUp->activeSelf());
    // The reload has to set time running again; with the scale left at 0 the new launch would
    // stand still like the first.
    EXPECT_FLOAT_EQ(w().timeScale(), 1.0f);
    ASSERT_TRUE(VersionChecked());
    EXPECT_TRUE(loader->waitforVersionCheck);
    loader->startLoadling = loader->trackingPermissionBool = true;
    HandOverVersions();
    // The first try never finished its copy, so this has to cover a whole launch: about 0.67 s of
    // download, the 3.84 s pause and the farm's load.
    Seconds(8);
    EXPECT_TRUE(InFarm());
}

TEST_F(SplashSceneLoaderTest, WithoutTheLaunchComponentsItSaysSoAndHoldsWithoutTheCache) {
    withLaunchComponents = false;
    Launch();
    ASSERT_TRUE(VersionChecked()) << "the game-server client is made when the scene has none";
    // HandOverVersions is left out here, as there is no cache instance to call it on.
    loader->startLoadling = loader->trackingPermissionBool = true;
    // Longer than the download and the pause together, so the launch has reached the steps that
    // miss their components.
    Seconds(8);
    EXPECT_FALSE(InFarm());
    EXPECT_TRUE(Logged("The launch scene has no PlayerAnalyticsStats"));
    EXPECT_TRUE(Logged("The remote data cache is not in the launch scene"));
}

TEST_F(SplashSceneLoaderTest, HintIndexNineteenCanBeDrawnTwentyCannot) {
    Launch();
    Frames(3);  // the string table has arrived
    std::set<std::string> shown;
    // If the 20 hints are equally likely, one given hint stays unseen in 400 draws with a chance
    // of 0.95^400, about 1 in a billion, so the count of 20 below does not hang on luck.
    for (int i = 0; i < 400; ++i) {
        loader->ShowHints();
        shown.insert(loader->hintTextField->gameObject().GetComponent<engine::Text>()->text);
    }
    EXPECT_EQ(shown.size(), 20u);
    EXPECT_TRUE(shown.count("Link your account to keep your farm safe."));  // the 20th key
    // The list ends at index 19. A draw of 20 would have no key to show, and neither a blank text
    // nor a missing key may turn up.
    EXPECT_FALSE(shown.count(""));
    EXPECT_FALSE(Logged("is not authored"));
}

}  // namespace
