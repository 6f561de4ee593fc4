/*
 * Creates the trigger volumes and helper points that carrying, herding and fighting need, and
 * wires them to the controllers held by the hub. The hub must already hold the player, the herd
 * control and the stack, because their references are read once here and the herd points or the
 * sword's reach are left out without them. Fixed zones get their position from the layout, while
 * herd points and sword reach are children of the player and move along. The number of herd points
 * comes from the upgrade tables.
 */
#include "farm/TransferZonesScene.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "farm/AnimalDamageInteractor.h"
#include "farm/CamelDetachment.h"
#include "farm/DisposeStuff.h"
#include "farm/GiftBoxController.h"
#include "farm/HammerZoneActivator.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"

namespace {

// Walks the whole tree and keeps the highest number stored under the member at any depth.
// {"a":{"herding":2},"b":[{"herding":5}]} gives 5. The search starts from 0, so negative values
// never win, and fractions are cut off.
int Largest(const nlohmann::json& node, const char* member) {
    int best = 0;
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == member && value.is_number()) best = std::max(best, value.get<int>());
            best = std::max(best, Largest(value, member));
        }
    } else if (node.is_array()) {
        for (const auto& value : node) best = std::max(best, Largest(value, member));
    }
    return best;
}

engine::GameObject* Zone(engine::World& world, const FarmLayout& layout, const char* point,
                         engine::Vector3 size) {
    engine::GameObject* go = world.CreateGameObject(point);
    layout.Place(*go, point);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Lifts the box by half its height so that it stands on the placed point: a height of 2 spans
    // 0 to 2, not -1 to 1.
    box->center = {0, size.y / 2, 0};
    return go;
}

void BuildHerdPoints(engine::World& world, GameManager& hub) {
    playerHerdControl* herd = hub.playerHerdController.get();
    PlayerController* pc = hub.playerController.get();
    if (!herd || !pc) return;
    herd->isPlayer = true;
    herd->playerController = pc;
    herd->playerStack = hub.playerStackController;
    // Enough points for the highest herding value of either table, plus one: 3 and 5 give 6
    // points. With no table readable there is still one.
    const int points = std::max(LargestTableValue("PlayerUpgradesV1", "herding"),
                                LargestTableValue("HelperUpgradesV3", "herding")) +
                       1;
    for (int i = 0; i < points; ++i) {
        engine::GameObject* p = world.CreateGameObject("HerdPoint" + std::to_string(i), &pc->transform());
        // The points form a line on the player's local negative z axis, at -1.5, -3, -4.5 and so
        // on, and enter herdPoints nearest first.
        p->transform().set_localPosition({0, 0, -1.5f * static_cast<float>(i + 1)});
        herd->herdPoints.push_back(&p->transform());
    }
}

void BuildDustbin(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    auto* bin = Zone(world, layout, "Dustbin", {2, 2, 2})->AddComponent<DisposeStuff>();
    bin->playerStack = hub.playerStackController;
    bin->playerJoystick = hub.joyStick ? hub.joyStick->GetComponent<engine::Joystick>() : nullptr;
    // The callback holds a Ref and looks the stack up at each disposal, so it does nothing when
    // the stack is gone.
    engine::Ref<StackHandler> stack = hub.playerStackController;
    bin->onDisposeStuf.Add(bin, [stack] {
        if (StackHandler* s = stack.get()) {
            s->EnableAndDisableCrates();
            s->CheckIfCapacityIsFull(false);
            s->UpdateTexts();
        }
    });
}

void BuildSwordReach(engine::World& world, GameManager& hub) {
    PlayerController* pc = hub.playerController.get();
    if (!pc) return;
    engine::GameObject* reach = world.CreateGameObject("SwordReach", &pc->transform());
    reach->transform().set_localPosition({0, 0.5f, 0.8f});
    auto* sphere = reach->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.8f;
    auto* interactor = reach->AddComponent<AnimalDamageInteractor>();
    interactor->Sword = pc->sword;
    engine::GameObject* place = world.CreateGameObject("CaughtAnimalPoint", &reach->transform());
    // Relative to the player this is height 0.5 - 0.5 = 0 and z 0.8 + 0.6 = 1.4, so the point lies
    // at the player's own height, inside the sphere's far edge at 1.6.
    place->transform().set_localPosition({0, -0.5f, 0.6f});
    interactor->animalTransform = &place->transform();
}

void BuildGiftBox(engine::World& world, const FarmLayout& layout) {
    engine::GameObject* root = Zone(world, layout, "GiftBox", {4, 2, 4});
    engine::GameObject* box = world.CreateGameObject("Box", &root->transform());
    engine::GameObject* active = world.CreateGameObject("GiftBoxActive", &root->transform());
    auto* gift = root->AddComponent<GiftBoxController>();
    gift->giftBox = &box->transform();
    gift->activeObject = active;
}

}  // namespace

int LargestTableValue(const char* dataSet, const char* member) {
    std::ifstream in(FarmLayout::DataFolder() / "titledata" / (std::string(dataSet) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    // The parser is told not to throw. A missing or malformed file yields a discarded value, which
    // is neither object nor array, so the result is 0.
    return Largest(nlohmann::json::parse(text.str(), nullptr, false), member);
}

void BuildTransferZones(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    BuildHerdPoints(world, hub);
    BuildDustbin(world, layout, hub);
    Zone(world, layout, "CamelDetachment", {4, 2, 2})->AddComponent<CamelDetachment>()->specialcase = true;
    Zone(world, layout, "HammerZone", {2, 2, 2})->AddComponent<HammerZoneActivator>();
    BuildSwordReach(world, hub);
    BuildGiftBox(world, layout);
}
