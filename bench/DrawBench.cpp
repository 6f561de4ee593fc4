// Cost of drawing one terminal frame of the farm at 200 x 60 (the budget is 2 ms).
#include <benchmark/benchmark.h>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/TerminalFrame.h"
#include "core/FarmLayout.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"

static void BM_TerminalFrame200x60(benchmark::State& state) {
    engine::Debug::SetEnabled(false);
    // Installed before the data sets are cached and the save component is created, so what they
    // keep in PlayerPrefs stays in memory.
    engine::PlayerPrefs::Use(
        std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
    app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    engine::World world;
    app::RegisterGameScenes(world);
    world.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    world.LoadSceneImmediate(1);
    // Sixty steps of 1/60 s run the farm for one game second; the timed loop never steps the
    // world, so each pass draws the same state.
    world.StepFrames(60, 1.0 / 60);
    app::TerminalFrame frame;
    frame.Resize(200, 60);
    for (auto _ : state) {
        frame.Draw(world);
        // Reading a cell near the middle of the frame keeps the compiler from discarding the
        // drawing as unused.
        benchmark::DoNotOptimize(frame.at(100, 30));
    }
}
BENCHMARK(BM_TerminalFrame200x60)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
