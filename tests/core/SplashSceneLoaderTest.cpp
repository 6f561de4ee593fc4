// The launch: its waits in order, the bar, the version rule and the no-internet panel, driven
// frame by frame with the other launch components replaced by gates the test opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "tests/support/SourceDir.h"
#include "core/GameLocalization.h"
#include "core/LaunchSettings.h"
#include "core/LocalizationSettings.h"
#include "core/SplashLinks.h"
#include "core/SplashSceneLoader.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "platform/Reachability.h"
#include "platform/content/ContentPacks.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

fs::path RepoData() {
    return testsupport::SourceDir() / "data";
}

class SplashSceneLoaderTest : public testing_support::TestWorld {
  protected:
    // Gates the test opens.
    std::optional<std::function<void(std::optional<std::string>)>> versionAnswer;
    bool dataReady = false;
    bool allData = false;
    bool dataRoutineStarted = false;
    int statsCalls = 0;
    int permissionCalls = 0;
    fs::path dir;
    SplashSceneLoader* loader = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory());
        LocalizationSettings::SetStringsFolder(RepoData() / "strings");
        dir = fs::temp_directory_path() / ("brimvale-launch-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "pack");
        // One 1000-byte file, copied at 1500 bytes per game second.
        WritePack(1000);
        auto& packs = w().System<platform::ContentPacks>();
        packs.settings().packFolder = dir / "pack";
        packs.settings().cacheFolder = dir / "cache";
        packs.settings().bytesPerGameSecond = 1500;
        LaunchSettings::Current().applicationVersion = "1.2.0";
        platform::Reachability::SetOffline(false);
        SplashLinks::fetchGameVersion = [this](const std::string&,
                                               std::function<void(std::optional<std::string>)> done) {
            versionAnswer = std::move(done);
        };
        SplashLinks::notificationPermission = [this] { ++permissionCalls; };
        SplashLinks::getUserStatsData = [this] { ++statsCalls; };
        SplashLinks::waitForDownloadingData = [this] { return WaitData(this); };
        SplashLinks::allDataDownloadedFromBackend = [this] { return allData; };
        w().RegisterScene(0, "Splash", [this](engine::World& wd) { Build(wd); });
        w().RegisterScene(1, "GamePlay", [](engine::World& wd) { wd.CreateGameObject("Farm"); });
    }
    void TearDown() override {
        SplashLinks::Clear();
        platform::Reachability::SetOffline(false);
        engine::Debug::SetEnabled(true);
        LocalizationSettings::SetStringsFolder({});
        TestWorld::TearDown();
        engine::PlayerPrefs::Use(nullptr);
        fs::remove_all(dir);
    }

    void WritePack(size_t bytes) {
        std::ofstream(dir / "pack" / "manifest.json")
            << R"({"key": "FarmContent", "sprites": {"Logo": "logo.ppm"}, "textures": {}})";
        std::ofstream(dir / "pack" / "logo.ppm", std::ios::binary) << std::string(bytes, 'x');
    }

    // The remote-data cache's progress routine: it holds the bar at 0.25 when it is done.
    static engine::Routine WaitData(SplashSceneLoaderTest* t) {
        t->dataRoutineStarted = true;
        co_await engine::WaitUntil([t] { return t->dataReady; });
        if (t->loader && t->loader->LoadingBar) t->loader->LoadingBar->set_fillAmount(0.25f);
        t->allData = true;
    }

    engine::Text* Label(engine::World& wd, const char* name) {
        return wd.CreateGameObject(name)->AddComponent<engine::Text>();
    }
    GameObject* Hidden(engine::World& wd, const char* name) {
        GameObject* g = wd.CreateGameObject(name);
        g->SetActive(false);
        return g;
    }
    void Build(engine::World& wd) {
        if (!wd.FindObjectOfType<GameLocalization>(true))
            wd.CreateGameObject("GameLocalization")->AddComponent<GameLocalization>();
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
        for (int i = 1; i <= 20; ++i) loader->hints.push_back(fmt::format("Hint{:02}", i));
        loader->assetToDownload = "FarmContent";
    }
    void Launch() {
        w().LoadSceneImmediate(0);
        loader = w().FindObjectOfType<SplashSceneLoader>();
    }
    std::string Status() const { return loader->downloadingTxt->text; }
    // Steps until the launch has asked for the version, then answers.
    void AnswerVersion(std::optional<std::string> text) {
        for (int i = 0; i < 10 && !versionAnswer; ++i) Frames(1);
        ASSERT_TRUE(versionAnswer.has_value());
        (*versionAnswer)(std::move(text));
        versionAnswer.reset();
    }
    static std::string Record(const char* latest, const char* next) {
        return fmt::format(
            R"({{"bundleId": "com.brimvale.farm", "latestVersion": "{}", "latestVersionIos": "9",)"
            R"( "nextReleaseVersionAndroid": "{}", "nextReleaseVersionIos": "9"}})",
            latest, next);
    }
    bool InFarm() const { return world->FindPath("Farm") != nullptr; }
};

TEST_F(SplashSceneLoaderTest, DownloadShowsItsPercentAloneUntilTwentyPercentThenTheBarFollows) {
    Launch();
    std::vector<std::string> statuses;
    bool sawFifteen = false;
    for (int f = 0; f < 600 && !loader->normalLoad; ++f) {
        Frames(1);
        if (statuses.empty() || statuses.back() != Status()) statuses.push_back(Status());
        if (Status() == "DOWNLOADING  15 %") {
            sawFifteen = true;
            EXPECT_FLOAT_EQ(loader->LoadingBar->fillAmount(), 0.0f);
            EXPECT_EQ(loader->loadingText->text, "");
        }
        if (loader->x > 0.2f && !loader->normalLoad && Status().starts_with("DOWNLOADING")) {
            EXPECT_EQ(loader->loadingText->text, SplashSceneLoader::WholePercent(loader->x));
        }
    }
    EXPECT_TRUE(sawFifteen) << ::testing::PrintToString(statuses);
    ASSERT_TRUE(loader->assetDownloaded);
    EXPECT_EQ(Status(), "Loading");
    EXPECT_TRUE(fs::exists(dir / "cache" / "logo.ppm"));
    for (const std::string& s : statuses)
        if (!s.empty() && s != "Loading") {
            EXPECT_TRUE(s.starts_with("DOWNLOADING  ") && s.ends_with(" %")) << s;
        }
    EXPECT_TRUE(loader->Splash->activeSelf());
    EXPECT_EQ(permissionCalls, 1);
    EXPECT_FALSE(engine::Debug::enabled());
}

TEST_F(SplashSceneLoaderTest, HoldsAtEachWaitInOrderThenLoadsTheFarmAboveTheBarsFill) {
    Launch();
    Seconds(1.0);  // the download ends within 0.7 s
    ASSERT_TRUE(loader->normalLoad);
    // Every gate but sign-in is open early: the 3.84 s pause and the sign-in still hold.
    AnswerVersion(Record("1.2.0", "1.3.0"));
    loader->trackingPermissionBool = true;
    Seconds(3.3);
    loader->startLoadling = true;
    Frames(2);
    EXPECT_EQ(statsCalls, 0) << "the 3.84 s pause is not over";
    Seconds(0.4);
    EXPECT_EQ(statsCalls, 1);
    EXPECT_TRUE(dataRoutineStarted);

    // Gates closed again one at a time on a fresh launch, opened in the launch's order.
    dataRoutineStarted = false;
    statsCalls = 0;
    allData = dataReady = false;
    w().LoadScene(0);
    Frames(1);
    loader = w().FindObjectOfType<SplashSceneLoader>();
    ASSERT_FALSE(loader->normalLoad);
    Seconds(6);  // cached pack: no download; the pause is over
    EXPECT_EQ(Status(), "") << "a cached pack shows no download";
    EXPECT_EQ(statsCalls, 0);
    loader->startLoadling = true;
    Frames(1);
    EXPECT_EQ(statsCalls, 1);
    Seconds(1);
    EXPECT_FALSE(dataRoutineStarted) << "held at the tracking gate";
    loader->trackingPermissionBool = true;
    Seconds(1);
    EXPECT_FALSE(dataRoutineStarted) << "held at the version check";
    AnswerVersion(Record("1.2.0", "2"));
    Frames(3);  // each wait is checked once a frame
    EXPECT_TRUE(dataRoutineStarted);
    Seconds(1);
    EXPECT_FALSE(InFarm()) << "held at the data sets";
    dataReady = true;

    // The farm loads in the background: the bar stays at F until the load passes 0.25.
    std::vector<std::pair<std::string, float>> seen;
    for (int f = 0; f < 30 && !InFarm(); ++f) {
        Frames(1);
        if (loader && !InFarm()) seen.emplace_back(Status(), loader->LoadingBar->fillAmount());
    }
    ASSERT_TRUE(InFarm());
    EXPECT_EQ(w().activeSceneName(), "GamePlay");
    bool held = false, rose = false;
    for (const auto& [status, fill] : seen) {
        if (!status.starts_with("Loading  ")) {
            EXPECT_FLOAT_EQ(fill, 0.25f) << status;
            held = true;
            continue;
        }
        const float p = std::stof(status.substr(9)) / 100.0f;
        EXPECT_GT(p, 0.25f);
        EXPECT_NEAR(fill, 0.25f + 0.75f * p, 0.0101f) << status;
        rose = true;
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(rose);
}

TEST_F(SplashSceneLoaderTest, VersionRule) {
    struct Case {
        const char* name;
        bool testing;
        const char* app;
        std::optional<std::string> answer;
        bool passes;
    };
    const Case cases[] = {
        {"equal to latest", false, "1.2.0", Record("1.2.0", "1.3.0"), true},
        {"equal to next release only", false, "1.3.0", Record("1.2.0", "1.3.0"), true},
        {"1.2.0 against 1.2", false, "1.2.0", Record("1.2", "1.3.0"), false},
        {"letter case differs", false, "1.2.0-rc", Record("1.2.0-RC", "1.3.0"), false},
        {"testing passes an outdated version", true, "1.0.0", Record("1.2.0", "1.3.0"), true},
        {"failed request", false, "1.0.0", std::nullopt, true},
        {"unreadable answer", false, "1.0.0", std::string("<html>"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchSettings::Current().applicationVersion = c.app;
        Launch();
        loader->testing = c.testing;
        Frames(2);
        AnswerVersion(c.answer);
        EXPECT_EQ(loader->waitforVersionCheck, c.passes);
        EXPECT_EQ(loader->forceUpdatePopUp->activeSelf(), !c.passes);
        if (!c.passes) {
            // A dead end: every other gate opens and the launch stays.
            loader->startLoadling = loader->trackingPermissionBool = true;
            dataReady = true;
            Seconds(10);
            EXPECT_FALSE(dataRoutineStarted);
            EXPECT_EQ(w().activeScene(), 0);
            EXPECT_TRUE(loader->forceUpdatePopUp->activeSelf());
        }
    }
}

TEST_F(SplashSceneLoaderTest, NoInternetStopsTimeUntilAReloadWithInternet) {
    platform::Reachability::SetOffline(true);
    Launch();
    Frames(1);
    EXPECT_TRUE(loader->NoInternetPopUp->activeSelf());
    EXPECT_FLOAT_EQ(w().timeScale(), 0.0f);
    AnswerVersion(std::nullopt);
    loader->startLoadling = loader->trackingPermissionBool = true;
    dataReady = true;
    Seconds(20);
    EXPECT_LT(loader->x, 0.01f) << "the download runs on game time";
    EXPECT_FALSE(loader->normalLoad);
    EXPECT_EQ(statsCalls, 0) << "timed waits stand still";

    // The allocator may place a reloaded scene's loader where the old one was: tell them by id.
    SplashSceneLoader* first = loader;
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
    EXPECT_FLOAT_EQ(w().timeScale(), 1.0f);
    AnswerVersion(Record("1.2.0", "x"));
    loader->startLoadling = loader->trackingPermissionBool = true;
    Seconds(8);
    EXPECT_TRUE(InFarm());
}

TEST_F(SplashSceneLoaderTest, HintIndexNineteenCanBeDrawnTwentyCannot) {
    Launch();
    Frames(3);  // the string table has arrived
    std::set<std::string> shown;
    for (int i = 0; i < 400; ++i) {
        loader->ShowHints();
        shown.insert(loader->hintTextField->gameObject().GetComponent<engine::Text>()->text);
    }
    EXPECT_EQ(shown.size(), 20u);
    EXPECT_TRUE(shown.count("Link your account to keep your farm safe."));  // the 20th key
    EXPECT_FALSE(shown.count(""));
    EXPECT_FALSE(Logged("is not authored"));
}

}  // namespace
