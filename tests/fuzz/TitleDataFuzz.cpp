// A data set as the backend or the device's data cache may hand it over, damaged or hostile, in
// place of ours while the rest stay sound: the farm is built on it and plays a few frames, and
// never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "backend/TitleDataVersionHandler.h"
#include "core/FarmLayout.h"
#include "core/GameSavedDataManager.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto sets = TitleDataVersionHandler::DataSets();
    const fuzz::Choice c = fuzz::Choose(data, size, sets.size());
    fuzz::FreshPrefs();
    app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    engine::PlayerPrefs::SetString(sets[c.index].jsonKey, c.text);

    engine::Random::InitState(1);
    engine::World world;
    app::RegisterGameScenes(world);
    engine::GameObject* saves = world.CreateGameObject("SaveManager");
    saves->AddComponent<GameSavedDataManager>();
    world.DontDestroyOnLoad(saves);
    world.LoadSceneImmediate(1);
    world.StepFrames(30, 1.0 / 60.0);
    return 0;
}
