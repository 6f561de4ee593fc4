/*
 * Creates the two scheduler objects of the farm scene and connects them to helpers and feed
 * troughs that must already exist in the world. Everything is found by object name; a missing
 * object or component is logged and left out, and the rest is still connected.
 */
#include "helpers/HelperSchedulersScene.h"

#include <string>

#include "animals/FeedingArea.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "helpers/CropHelperManager.h"
#include "helpers/Helper.h"
#include "helpers/HerderHelperManager.h"

namespace {

// Bottles asked per kind: the camel task weighs 4, the goat task 3, the cow task 2 and the
// two-humped camel task 1.
constexpr int kCamelBottles = 6, kGoatBottles = 3, kCowBottles = 2;

// Returns null after logging when the object or its Helper component is missing, so callers test
// the result before storing it.
Helper* Host(engine::World& world, const char* name) {
    engine::GameObject* go = world.FindPath(name);
    Helper* h = go ? go->GetComponent<Helper>() : nullptr;
    if (!h) engine::Debug::LogError(std::string("Helper schedulers: the farm scene has no ") + name);
    return h;
}

// Appends in the order of names; a trough that is not found adds no entry, so the list can end up
// shorter than names.
void Troughs(engine::World& world, std::vector<engine::Ref<FeedingArea>>& into,
             std::initializer_list<const char*> names) {
    for (const char* name : names) {
        engine::GameObject* go = world.FindPath(name);
        if (FeedingArea* t = go ? go->GetComponent<FeedingArea>() : nullptr)
            into.emplace_back(t);
        else
            engine::Debug::LogError(std::string("Helper schedulers: the farm scene has no trough ") + name);
    }
}

}  // namespace

// Has to run after the herders, fillers and troughs are placed, because FindPath looks them up at
// once and nothing here retries later.
void BuildHelperSchedulers(engine::World& world, const FarmLayout&, GameManager&) {
    auto* herders = world.CreateGameObject("HerderHelperManager")->AddComponent<HerderHelperManager>();
    for (const char* name : {"CamelHerder", "GoatHerder", "CowHerder", "DhCamelHerder", "SheepHerder"})
        if (Helper* h = Host(world, name)) herders->herderHelper.emplace_back(h);
    herders->camelBottlesRquired = kCamelBottles;
    herders->goatBottlesRequired = kGoatBottles;
    herders->cowBottlesRequired = kCowBottles;

    auto* fillers = world.CreateGameObject("CropHelperManager")->AddComponent<CropHelperManager>();
    if (Helper* h = Host(world, "CornTroughHelper")) fillers->helper.emplace_back(h);
    // The feed troughs of each area (water troughs have no feed slots).
    Troughs(world, fillers->camel, {"CamelCornTrough", "CamelCornTrough2"});
    Troughs(world, fillers->dhCamel, {"DhCamelWheatTrough"});
    Troughs(world, fillers->goat, {"GoatWheatTrough"});
    Troughs(world, fillers->cow, {"CowCabageTrough"});
    Troughs(world, fillers->chicken, {"ChickenCornTrough"});
    Troughs(world, fillers->sheep, {"SheepWheatTrough"});
    Troughs(world, fillers->ostrich, {"OstrichCabageTrough"});
}
