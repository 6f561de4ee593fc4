// `brimvale run` from an empty data folder to the farm, what it prints and logs, and the panels
// that stop the launch with their exit codes; a retry once the backend answers again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "app/GameScenes.h"
#include "app/HeadlessRun.h"
#include "app/LaunchWatch.h"
#include "app/RunPlatform.h"
#include "app/SplashScene.h"
#include "backend/SettingWindow.h"
#include "core/UIManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LocalizationSettings.h"
#include "core/SplashSceneLoader.h"
#include "core/TimeDifferenceManager.h"
#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "platform/net/HttpClient.h"

namespace {

namespace fs = std::filesystem;

// Runs whole launches inside the test process, each against a data folder that is wiped before and
// after every test. Settings writes the platform settings the launch is to find, Run plays a
// headless launch and hands back its exit code and printed text, and Lines and LogFile pick out
// what the checks need. The tests that must touch the scene while it runs build the world by hand
// and move it with StepAnswered. Those tests also swap process-wide state, the preference stores
// and the Debug switches, and put it back at their end so that the next test does not inherit it.
class LaunchRunTest : public ::testing::Test {
  protected:
    // The process id keeps test processes that run side by side out of each other's folders. Tests
    // of one process share the path, which is why both SetUp and TearDown wipe it.
    fs::path dir = fs::temp_directory_path() / ("brimvale-launch-run-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Call it before the launch whose settings it sets. It makes the data folder itself, as no run
    // may have done so yet, and a second call replaces the file. The stream is a temporary, so the
    // text is flushed and the file closed when the statement ends.
    void Settings(const std::string& json) {
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "platform-settings.json") << json;
    }
    // The folder is left alone between calls, so a second Run in one test finds the cache and
    // state of the first. The text in out is replaced, not appended to, so checks after a call see
    // that run alone.
    int Run(std::string& out, bool log = false, double seconds = 30) {
        app::RunOptions opts;
        opts.seconds = seconds;
        opts.dataDir = dir.string();
        opts.log = log;
        std::ostringstream o;
        const int rc = app::RunHeadless(opts, o);
        out = o.str();
        return rc;
    }
    // A log that was not written reads as an empty string, so a check that expects a line fails
    // and prints the empty text instead of the helper failing.
    std::string LogFile() const {
        std::ifstream in(dir / "state" / "brimvale.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Matches only at the start of a line, and the prefix is compared exactly, including the two
    // spaces that follow the status words.
    static std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(prefix)) out.push_back(line);
        return out;
    }
};

TEST_F(LaunchRunTest, FirstRunDownloadsThenLoadsTheFarmASecondFindsThePackCached) {
    std::string out;
    ASSERT_EQ(Run(out), 0) << out;
    const auto downloading = Lines(out, "launch: DOWNLOADING  ");
    ASSERT_GE(downloading.size(), 5u) << out;
    // regex_match has to cover the whole line, so the percentage must be one or two digits with
    // nothing after it; a line reading 100 % would fail here.
    for (const std::string& l : downloading)
        EXPECT_TRUE(std::regex_match(l, std::regex(R"(launch: DOWNLOADING  \d{1,2} %)"))) << l;
    // Loading may begin only after the last progress line, which shows that the download ends
    // before the data sets are asked for.
    const size_t firstLoading = out.find("launch: Loading  ");
    ASSERT_NE(firstLoading, std::string::npos) << out;
    EXPECT_GT(firstLoading, out.find(downloading.back()));
    EXPECT_NE(out.find("launch: farm scene reached"), std::string::npos) << out;
    EXPECT_NE(out.find("farm: play started"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir / "cache" / "content" / "manifest.json"));
    // The launch initialised the analytics, so the farm's first start was reported.
    std::ifstream analytics(dir / "state" / "analytics-journal.jsonl");
    std::stringstream events;
    events << analytics.rdbuf();
    EXPECT_NE(events.str().find("\"name\":\"Splash Complete\""), std::string::npos) << events.str();

    // Same folder, not wiped: the manifest and content the first run left in the cache are what
    // lets this run skip the download.
    ASSERT_EQ(Run(out), 0) << out;
    EXPECT_TRUE(Lines(out, "launch: DOWNLOADING").empty()) << out;
    // Straight to the 3.84 s pause: the first data-set line comes between 3 and 5 game seconds.
    const size_t loading = out.find("launch: Loading  ");
    ASSERT_NE(loading, std::string::npos) << out;
    // If the 3 s mark were missing, find would give npos, the largest size_t, and this comparison
    // would fail rather than pass by accident.
    EXPECT_LT(out.find("[    3 s]"), loading);
    EXPECT_GT(out.find("[    5 s]"), loading);
    EXPECT_NE(out.find("farm: play started"), std::string::npos) << out;
}

// A failed version request is not a dead end: both kinds of failure still give exit code 0 and
// reach play. The cases differ in the log switch too, so the error line must be in the file both
// times while the info lines must follow the switch.
TEST_F(LaunchRunTest, FailedVersionRequestsPassAndOnlyErrorsReachTheLogWithoutTheSwitch) {
    struct Case {
        const char* name;
        const char* settings;
        bool log;
    };
    const Case cases[] = {
        {"connection refused", R"({"gameServerBaseUrl": "http://127.0.0.1:1"})", false},
        {"404, logging kept on", R"({"gameServer": {"bundleId": "com.other.game"}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new install; otherwise the second would start with the first one's
        // cached pack and could read its log.
        fs::remove_all(dir);
        Settings(c.settings);
        std::string out;
        EXPECT_EQ(Run(out, c.log), 0) << out;
        EXPECT_NE(out.find("farm: play started"), std::string::npos) << out;
        EXPECT_FALSE(Lines(out, "launch: Loading  ").empty()) << "status lines print either way";
        const std::string log = LogFile();
        EXPECT_NE(log.find("[error] Error while fetching game data: "), std::string::npos) << log;
        // Lines the launch gives after it switched the game's log off.
        EXPECT_EQ(log.find("[info] Stored sign-in kind") != std::string::npos, c.log) << log;
        // Compares presence with the switch: with log false the search must give npos, so both
        // sides are false, and with log true the line must be there, so both are true.
        EXPECT_EQ(log.find("[info] Silent sign-in succeeded") != std::string::npos, c.log) << log;
    }
    // These switches are static and the runs above change them, so they are put back for the tests
    // that follow in the same process.
    engine::Debug::SetEnabled(true);
    engine::Debug::SetForced(false);
    engine::Debug::SetConsole(false);
}

// Each panel must end the run by itself with its own exit code. Failed sign-in and failed data
// sets share kExitRetry and the same sentence, so a caller cannot tell those two apart by code.
TEST_F(LaunchRunTest, DeadEndPanelsEndTheRunWithOneLineAndTheirCode) {
    struct Case {
        const char* name;
        const char* settings;
        int code;
        const char* line;
    };
    // The last field is only the beginning of the expected line. In the first case the running
    // version is 0.1.0 and the settings name 1.2 as latest and 1.3 as next, so neither matches it.
    const Case cases[] = {
        {"force update", R"({"gameServer": {"latestVersion": "1.2", "nextReleaseVersionAndroid": "1.3"}})",
         app::kExitForceUpdate,
         "launch stopped: version 0.1.0 is out of date (the game server's latest is 1.2, next"},
        {"no internet", R"({"offline": true})", app::kExitNoInternet,
         "launch stopped: no internet connection"},
        {"sign-in fails", R"({"backend": {"forcedErrors": {"LoginWithCustomId": 1001}}})", app::kExitRetry,
         "launch stopped: The game's servers did not answer"},
        {"data sets fail", R"({"backend": {"forcedErrors": {"GetTitleData": 1001}}})", app::kExitRetry,
         "launch stopped: The game's servers did not answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        Settings(c.settings);
        std::string out;
        EXPECT_EQ(Run(out), c.code) << out;
        EXPECT_EQ(Lines(out, "launch stopped: ").size(), 1u) << out;
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        // The word must be absent altogether, which rules out both "launch: farm scene reached"
        // and "farm: play started".
        EXPECT_EQ(out.find("farm"), std::string::npos) << out;
    }
}

// Game time as the headless run steps it: each frame first takes the network answers in flight,
// which come from threads of their own (a loaded machine must not make the launch look stuck).
void StepAnswered(engine::World& world, double seconds) {
    // Turns seconds into whole frames of a sixtieth: 6 gives 360 and 1.0 / 60 gives one. Rounding
    // instead of truncating keeps a product that lands just under a whole number from losing a
    // frame.
    for (long f = std::lround(seconds * 60); f > 0; --f) {
        // The client is looked up anew in each frame and may be absent, in which case the frame
        // steps at once. Otherwise the wait is up to 15000 sleeps of a millisecond, so at least 15
        // real seconds; after that the frame steps even with a request still open. Game time
        // stands still while it waits.
        if (platform::HttpClient* http = world.FindSystem<platform::HttpClient>())
            for (int waited = 0; http->inFlight() > 0 && waited < 15000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Step(1.0 / 60);
    }
}

// Drives the scene by hand because the panel's button has to be pressed halfway, which Run gives
// no chance to do. The launch first fails at sign-in, the settings then change, and the same world
// must go on to the farm.
TEST_F(LaunchRunTest, ARetryReachesTheFarmOnceTheBackendAnswersAgain) {
    engine::AppPaths::Configure(dir.string());
    ASSERT_TRUE(engine::AppPaths::EnsureExist());
    Settings(R"({"backend": {"forcedErrors": {"LoginWithCustomId": 1001}}})");
    // Preferences stay in memory, so nothing saved elsewhere on the machine can steer this launch.
    engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory(), engine::SecureStore::OpenInMemory());
    {
        app::RunPlatform services;
        engine::World world;
        app::RegisterGameScenes(world);
        world.LoadSceneImmediate(0);
        StepAnswered(world, 6);
        auto* loader = world.FindObjectOfType<SplashSceneLoader>();
        // An assertion, not an expectation, as the next lines follow the pointer.
        ASSERT_NE(loader, nullptr);
        // The same pop-up serves for a missing connection and for a backend that failed, so the
        // text is what tells the two apart.
        EXPECT_TRUE(loader->NoInternetPopUp->activeSelf());
        EXPECT_EQ(loader->noInternetMessageText->text, SplashSceneLoader::kRetryMessage);

        // The backend answers again; the panel's button starts the launch over.
        Settings("{}");
        // Made after the settings file was rewritten and before the button is pressed, so that the
        // new attempt runs without the forced sign-in error. The first platform object stays alive
        // until the block ends.
        app::RunPlatform answering;
        EXPECT_TRUE(engine::ui::press(app::SplashPaths::kNoInternetButton));
        StepAnswered(world, 10);
        EXPECT_EQ(world.activeSceneName(), "GamePlay");
        GameManager* hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(hub->inGame);
        // The pack's looks reached the farm.
        auto* ground = world.FindPath("FarmGround")->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(ground->sharedMaterial()->GetTexture("_MainTex"), "content:GroundSand");
        EXPECT_EQ(world.FindPath("Canvas/CoinBadge")->GetComponent<engine::Image>()->spriteId,
                  "content:CoinBadge");
    }
    // The block has ended, so the world and its platform objects are gone before the stores they
    // worked with are taken away.
    engine::PlayerPrefs::Use(nullptr, nullptr);
    engine::Debug::SetEnabled(true);
}

TEST_F(LaunchRunTest, TheFarmKeepsTheLaunchsGameClockOnTheGameServersTime) {
    engine::AppPaths::Configure(dir.string());
    ASSERT_TRUE(engine::AppPaths::EnsureExist());
    Settings(R"({"gameServer": {"clockAheadSeconds": 7200}})");  // the device runs 2 h behind
    engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory(), engine::SecureStore::OpenInMemory());
    {
        app::RunPlatform services;
        engine::World world;
        app::RegisterGameScenes(world);
        world.LoadSceneImmediate(0);
        // Steps one frame at a time and stops at the first frame in play, so that the gift's stamp
        // is still fresh when it is compared below. The limit of 1200 frames is 20 game seconds.
        for (int i = 0; i < 1200 && !(GameManager::instance && GameManager::instance->inGame); ++i)
            StepAnswered(world, 1.0 / 60);
        ASSERT_EQ(world.activeSceneName(), "GamePlay");
        ASSERT_TRUE(GameManager::instance && GameManager::instance->inGame);

        // Exactly one clock may exist after the change of scene, and it must be the one the static
        // instance points to; otherwise parts of the farm could read a clock that was never
        // synced.
        const auto clocks = world.FindObjectsOfType<TimeDifferenceManager>(true);
        ASSERT_EQ(clocks.size(), 1u) << "the launch's clock, kept";
        TimeDifferenceManager* clock = clocks.front();
        EXPECT_EQ(TimeDifferenceManager::instance.get(), clock);
        ASSERT_TRUE(clock->isTimeSynced);
        // Worked out at each call, so the comparison after the jumps uses the time as it is then.
        // The 5 s tolerance of near covers the frames between a stamp and its check.
        auto serverNow = [] { return engine::DateTime::UtcNow().AddHours(2); };
        auto near = [](engine::DateTime a, engine::DateTime b) {
            return std::abs((a - b).TotalSeconds()) < 5;
        };
        EXPECT_TRUE(near(clock->GetDateTimeUtcNow(), serverNow()));

        // The free-gift cooldown started with play: stamped on the server's clock, six hours long.
        GameSavedDataManager* saves = GameSavedDataManager::Get();
        ASSERT_NE(saves, nullptr);
        // Reads the saved text again on each call, so started and renewed are two separate
        // readings and not one shared value.
        auto stamp = [saves] {
            return engine::DateTime::FromBinaryText(saves->freeRewardTimer().value_or(""));
        };
        const auto started = stamp();
        ASSERT_TRUE(started);
        EXPECT_TRUE(near(*started, serverNow())) << started->ToRoundTripText();
        // The jump is 21540 s and the step adds one, so 21600 is not reached and the stamp must
        // stay. The next jump of 120 s and one more second give 21662, past the six hours. The
        // stepped second gives the farm frames in which to notice the time.
        world.simulatedClock()->Jump(6 * 3600 - 60);
        world.StepSeconds(1, 1.0 / 60);
        EXPECT_EQ(stamp(), started) << "a minute short of six hours on the server's clock";
        world.simulatedClock()->Jump(120);
        world.StepSeconds(1, 1.0 / 60);
        const auto renewed = stamp();
        ASSERT_TRUE(renewed);
        EXPECT_NE(renewed, started) << "the cycle renewed";
        EXPECT_TRUE(near(*renewed, serverNow()));
    }
    engine::PlayerPrefs::Use(nullptr, nullptr);
    engine::Debug::SetEnabled(true);
}

TEST_F(LaunchRunTest, TheDevicesLanguageIsReportedWhileAFreshSaveStartsInEnglish) {
    // The device's locale variables, put back afterwards.
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* was = std::getenv(v);
        // Copies the value, as the pointer from getenv need not survive later changes to the
        // environment. An unset variable is kept as nullopt so that it is unset again later, not
        // set to an empty text. All three are cleared because LC_ALL and LC_MESSAGES outrank LANG
        // and would hide the value set below.
        kept.emplace_back(v, was ? std::optional<std::string>(was) : std::nullopt);
        ::unsetenv(v);
    }
    ::setenv("LANG", "ar_SA.UTF-8", 1);
    std::string locale, deviceLanguage;
    bool englishMarked = false;
    app::FrameHooks hooks;
    // The values are collected during the run, since the world belongs to RunHeadless and cannot
    // be asked afterwards. Nothing is read until play has begun, and each later frame overwrites
    // the reading, so the last one counts.
    hooks.beforeFrame = [&](engine::World& world) {
        if (GameManager* hub = GameManager::instance.get(); hub && hub->inGame) {
            locale = world.System<LocalizationSettings>().SelectedLocale().code;
            deviceLanguage = world.System<LocalizationSettings>().systemLanguage;
            if (auto* settings = hub->uiManager->GetWindow<Assets::Brimvale::Scripts::UI::SettingWindow>())
                englishMarked = settings->engBtn && settings->engBtn->activeSelf() && settings->arabBtn &&
                                !settings->arabBtn->activeSelf();
        }
        return true;
    };
    app::RunOptions opts;
    opts.seconds = 30;
    opts.dataDir = dir.string();
    std::ostringstream out;
    const int rc = app::RunHeadless(opts, out, &hooks);
    // The environment is restored before the first assertion, because a failing ASSERT leaves the
    // test at once and would let the Arabic locale leak into later tests.
    for (const auto& [v, value] : kept)
        if (value)
            ::setenv(v, value->c_str(), 1);
        else
            ::unsetenv(v);
    ASSERT_EQ(rc, 0) << out.str();
    ASSERT_NE(out.str().find("farm: play started"), std::string::npos) << out.str();
    EXPECT_EQ(locale, "en") << "the saved setting alone picks the game's language";
    EXPECT_EQ(deviceLanguage, "Arabic");
    EXPECT_TRUE(englishMarked) << "the settings window marks the language the game runs in";
    std::ifstream analytics(dir / "state" / "analytics-journal.jsonl");
    std::stringstream events;
    events << analytics.rdbuf();
    EXPECT_NE(events.str().find("User Language Arabic"), std::string::npos) << events.str();
}

// Only the part before the territory, encoding or modifier counts, and its case does not: EN_us is
// English and de_DE@euro is German. C and POSIX stand for English, and a code that is not known,
// such as xx, gives Unknown.
TEST(DeviceLanguage, LocaleValuesNameTheirLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"ar_SA.UTF-8", "Arabic"}, {"en_GB.UTF-8", "English"}, {"fr", "French"}, {"EN_us", "English"},
        {"de_DE@euro", "German"},  {"C.UTF-8", "English"},     {"POSIX", "English"}, {"xx_YY", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& [value, name] : cases) EXPECT_EQ(LocalizationSettings::LanguageNameOfLocale(value), name) << value;
}

}  // namespace
