#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"

namespace app {

int RunHeadless(const RunOptions& options, std::ostream& out) {
    using engine::Debug;
    engine::AppPaths::Configure(options.dataDir);
    if (!engine::AppPaths::EnsureExist()) {
        out << "brimvale: cannot create the data folders under " << engine::AppPaths::dataDir().parent_path() << "\n";
        return 1;
    }
    Debug::SetLogFile((engine::AppPaths::stateDir() / "brimvale.log").string());
    Debug::SetForced(options.log);
    Debug::SetConsole(options.log);
    engine::Random::InitState(options.seed);
    engine::PlayerPrefs::OpenDeviceStores();

    auto wall_start = std::chrono::steady_clock::now();
    engine::World world;
    RegisterGameScenes(world);
    const bool farm = options.scene == "farm";
    if (farm) {
        // Until the launch leads here, the farm takes its data sets straight from our files.
        engine::PlayerPrefs::Use(engine::PreferenceStore::Open(engine::AppPaths::dataDir() / "prefs.db"));
        CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    }
    world.LoadSceneImmediate(farm ? 1 : 0);

    const int fps = 60;
    const int64_t total_frames = static_cast<int64_t>(std::llround(options.seconds * fps));
    int64_t next_status = fps;
    for (int64_t f = 0; f < total_frames && !world.quitRequested(); ++f) {
        world.Step(1.0 / fps);
        if (world.frameCount() >= next_status) {
            next_status += fps;
            out << fmt::format("[{:>5.0f} s] frame {} | scene {} | {} objects | {} routines\n", world.time(),
                               world.frameCount(), world.activeSceneName(), world.objects().size(),
                               world.live_routines());
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    out << fmt::format("ran {:.1f} s of game time in {} frames ({:.3f} s of wall time); scene {}\n", world.time(),
                       world.frameCount(), wall, world.activeSceneName());
    if (GameManager* hub = GameManager::instance.get(); hub && hub->inGame) out << "farm: play started\n";
    Debug::SetLogFile("");
    return 0;
}

}  // namespace app
