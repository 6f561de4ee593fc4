#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "app/BalancesLine.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/LaunchWatch.h"
#include "app/PlayScript.h"
#include "app/ProgressRollback.h"
#include "app/RunReport.h"
#include "app/RunPlatform.h"
#include "platform/services/DeepLinks.h"
#include "app/SplashScene.h"
#include "app/HudLine.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/LaunchSettings.h"
#include "core/LocalizationSettings.h"
#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/Notice.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/StoryScene.h"
#include "platform/net/HttpClient.h"
#include "core/GameSavedDataManager.h"

namespace app {
namespace {

// Game time in a headless run is virtual and runs far ahead of the wall clock; a real network
// answer (the game-server requests over loopback) is waited for before the next frame, so it
// arrives in the same frame however loaded the machine is. Bounded by the client's own time-out.
// Writes and removes a probe file: a folder that exists may still refuse writes.
bool FolderWritable(const std::filesystem::path& folder, std::string& why) {
    const std::filesystem::path probe = folder / ".write-probe";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << "ok") || !out.flush()) {
            why = std::generic_category().message(errno ? errno : EACCES);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

void WaitForNetworkAnswers(engine::World& world) {
    platform::HttpClient* http = world.FindSystem<platform::HttpClient>();
    if (!http) return;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (http->inFlight() > 0 && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

int RunHeadless(const RunOptions& options, std::ostream& out, const FrameHooks* hooks) {
    using engine::Debug;
    engine::Notice::Forget();
    // Scripted play: the whole file is checked before the game starts, so a bad line touches
    // no saved progress.
    std::optional<ScriptRunner> script;
    std::optional<RunReport> report;
    if (!options.report.empty()) report.emplace();
    if (!options.script.empty()) {
        std::ifstream file(options.script);
        std::optional<ScriptError> bad;
        std::vector<ScriptCommand> commands = ParseScript(file, bad);
        if (!file.is_open() || bad) {
            out << "brimvale: " << options.script << ":" << (bad ? bad->line : 0) << ": "
                << (bad ? bad->message : "cannot read the script") << "\n";
            return 2;
        }
        script.emplace(std::move(commands), out, report ? &*report : nullptr);
    }
    engine::AppPaths::Configure(options.dataDir);
    // A runtime script error (an object or button not there) puts the saved progress back.
    std::optional<ProgressRollback> rollback;
    if (script) rollback.emplace(engine::AppPaths::dataDir());
    if (!engine::AppPaths::EnsureExist()) {
        out << "brimvale: cannot create the data folders under " << engine::AppPaths::dataDir().parent_path() << "\n";
        return 1;
    }
    if (std::string why; !FolderWritable(engine::AppPaths::dataDir(), why)) {
        // Found here, not as a launch that cannot reach "the servers" or a farm that saves nothing.
        out << "brimvale: cannot write the data folder " << engine::AppPaths::dataDir() << ": " << why << "\n";
        return 1;
    }
    Debug::SetLogFile((engine::AppPaths::stateDir() / "brimvale.log").string());
    Debug::SetEnabled(true);  // until the launch switches the game's log off
    Debug::SetForced(options.log);
    Debug::SetConsole(options.log);
    engine::Random::InitState(options.seed);
    engine::PlayerPrefs::OpenDeviceStores();
    if (engine::PlayerPrefs::store().path().empty()) {
        // A session kept in memory would lose everything played; the store told why it failed.
        out << "brimvale: the saved game in " << engine::AppPaths::dataDir().string()
            << " cannot be opened; the game stops rather than play without saving (see the log)\n";
        engine::PlayerPrefs::Use(nullptr, nullptr);
        Debug::SetLogFile("");
        return kExitNoStore;
    }
    LaunchSettings::Current();

    int exit_code = 0;
    bool script_failed = false;
    {
    auto wall_start = std::chrono::steady_clock::now();
    RunPlatform services;
    platform::DeepLinks::SetLaunchUrl(options.deepLink);
    engine::World world;
    // The farm's navigation tiles are kept between launches.
    world.System<engine::NavMesh>().cacheFile = engine::AppPaths::cacheDir() / "navmesh.bin";
    if (options.startUtcTicks != 0) world.simulatedClock()->SetUtcTicks(options.startUtcTicks);
    // The device's language is only reported; the game's own language follows the saved setting.
    world.System<LocalizationSettings>().systemLanguage = LocalizationSettings::SystemLanguageFromEnvironment();
    RegisterGameScenes(world);
    const bool farm = options.scene == "farm";
    // The intro story hands over to the farm, so it starts with what a farm start needs.
    const bool story = options.scene == "story";
    if (farm || story) {
        // Started without the launch: data sets straight from our files, and the device's own
        // records (no sign-in merge), kept in a save manager as the launch would leave one; the
        // analytics and the game clock started as the launch starts them.
        CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
        auto* saves = world.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        saves->LoadDeviceRecords();
        GameAnalytics::Initialize();
        StartGameClock(world);
    }
    world.LoadSceneImmediate(story ? StoryPaths::kSceneIndex : farm ? 1 : 0);

    const int fps = 60;
    const int64_t total_frames = static_cast<int64_t>(std::llround(options.seconds * fps));
    int64_t next_status = fps;
    LaunchWatch launch(!(hooks && hooks->keepLaunchPanels));
    const bool endless = script || (hooks && hooks->endless);
    for (int64_t f = 0; (endless || f < total_frames) && !world.quitRequested(); ++f) {
        if (hooks && hooks->beforeFrame && !hooks->beforeFrame(world)) break;
        if (script) {
            const ScriptRunner::Status status = script->BeforeFrame(world);
            if (status == ScriptRunner::Status::Done) break;
            if (status == ScriptRunner::Status::Failed) {
                out << "brimvale: " << options.script << ":" << script->error()->line << ": "
                    << script->error()->message << "\n";
                exit_code = 2;
                script_failed = true;
                break;
            }
        }
        WaitForNetworkAnswers(world);
        world.Step(1.0 / fps);
        if (std::optional<int> stopped = launch.AfterFrame(world, out)) {
            exit_code = *stopped;
            break;
        }
        if (world.frameCount() >= next_status) {
            next_status += fps;
            out << fmt::format("[{:>5.0f} s] frame {} | scene {} | {} objects | {} routines{}{}\n", world.time(),
                               world.frameCount(), world.activeSceneName(), world.objects().size(),
                               world.live_routines(), HudLine(world),
                               BalancesLine(GameManager::instance.get()));
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    out << fmt::format("ran {:.1f} s of game time in {} frames ({:.3f} s of wall time); scene {}\n", world.time(),
                       world.frameCount(), wall, world.activeSceneName());
    if (GameManager* hub = GameManager::instance.get(); hub && hub->inGame) out << "farm: play started\n";
    if (report && script) {
        out << report->Summary();
        if (std::string why; !report->Write(options.report, why)) {
            out << "brimvale: " << why << "\n";
            if (exit_code == 0) exit_code = 1;
        } else {
            out << "report: " << options.report << " and " << RunReport::PlotPath(options.report).string() << "\n";
        }
    }
    }
    if (script_failed && rollback) {
        engine::PlayerPrefs::Use(nullptr, nullptr);  // close the device stores before putting them back
        if (rollback->Restore())
            out << "brimvale: saved progress put back as it was before the script\n";
        else
            out << "brimvale: could not put the saved progress back (see the log)\n";
    }
    Debug::SetLogFile("");
    return exit_code;
}

}  // namespace app
