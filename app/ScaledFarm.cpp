/*
 * Builds a world holding the normal farm plus shifted duplicates of it. Each duplicate re-reads
 * the layout JSON, moves its points along x, and passes that layout and one inactive hub to the
 * four scene builders. Registering only stores the build step, which runs when the scene is built.
 */
#include "app/ScaledFarm.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "animals/AnimalsScene.h"
#include "app/GameScenes.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "farm/FarmScene.h"
#include "helpers/HelpersScene.h"
#include "trade/TradeScene.h"

namespace app {

namespace {

// The farm's layout with every point moved east by dx.
FarmLayout ShiftedLayout(float dx) {
    const auto file = FarmLayout::DataFolder() / "scene" / "farm_layout.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a missing or malformed file yields a discarded value, which the check
    // below skips.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_discarded() && doc.contains("points") && doc["points"].is_object())
        for (auto& [name, point] : doc["points"].items())
            if (point.contains("position") && point["position"].is_array() && point["position"].size() == 3 &&
                point["position"][0].is_number())
                point["position"][0] = point["position"][0].get<double>() + dx;
    return FarmLayout::FromText(doc.dump(), file.string());
}

}  // namespace

void ScaledFarm::Build(engine::World& world, int copies) {
    BuildFarm(world);
    // The farm built above counts as copy 0, so copies = 3 adds shifts of 400 and 800.
    for (int k = 1; k < copies; ++k) {
        const FarmLayout layout = ShiftedLayout(spacing * static_cast<float>(k));
        // Never active: no Awake, so the game's own hub stays the instance.
        engine::GameObject* holder = world.CreateGameObject("FarmCopyHub");
        // Switched off before the hub is added, so the component never sits on an active object.
        holder->SetActive(false);
        GameManager& hub = *holder->AddComponent<GameManager>();
        BuildFarmScene(world, layout, hub);
        BuildAnimalsScene(world, layout, hub);
        BuildTradeScene(world, layout, hub);
        BuildHelpersScene(world, layout, hub);
    }
}

void ScaledFarm::Register(engine::World& world, int copies) {
    RegisterGameScenes(world);
    // Captures copies by value, since the lambda outlives this call.
    world.RegisterScene(1, "GamePlay", [copies](engine::World& w) { Build(w, copies); });
}

}  // namespace app
