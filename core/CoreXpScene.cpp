/*
 * Hangs each HUD widget under a panel found by its scene path and stores the pointer in the hub;
 * without that panel it logs an error and leaves the hub's fields as they were.
 */
#include "core/CoreXpScene.h"

#include <string>

#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::Text* AddText(engine::World& world, const std::string& name, engine::GameObject* parent) {
    return UiObject(world, name, parent)->AddComponent<engine::Text>();
}

}  // namespace

void BuildCoreXpScene(engine::World& world, GameManager& hub) {
    engine::GameObject* panel = world.FindPath("Canvas/HUD/GameWindow/Popup");
    if (!panel) {
        engine::Debug::LogError("BuildCoreXpScene: no HUD window panel; the hub's HUD texts are not placed");
        return;
    }
    hub.LevelText = AddText(world, "LevelText", panel);
    // The hub holds lists of these labels, so each one is appended beside the entries already
    // there; a second build would add a second set.
    hub.coinText.push_back(AddText(world, "CoinText", panel));
    hub.gemText.push_back(AddText(world, "GemText", panel));
    hub.seedsText.push_back(AddText(world, "SeedsText", panel));
    engine::GameObject* bar = UiObject(world, "XpFiller", panel);
    auto* fill = bar->AddComponent<engine::Image>();
    fill->spriteId = "xp_bar";
    fill->type = engine::ImageType::Filled;
    // A Filled image draws only its fillAmount share, so the bar starts empty.
    fill->set_fillAmount(0);
    hub.fillerImageXP.push_back(fill);
}
