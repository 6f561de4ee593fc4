#include "goals/GoalsXpScene.h"

#include "core/ClaimRewardWindow.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;

void BuildGoalsXpScene(engine::World& world, GameManager&) {
    // The reward popup itself is built with the advertisement windows (one per scene); a scene
    // without them gets it here.
    if (!world.FindObjectOfType<ClaimRewardWindow>(true)) {
        engine::GameObject* canvas = world.FindPath("Canvas");
        engine::GameObject* go =
            world.CreateGameObject("ClaimRewardWindow", canvas ? &canvas->transform() : nullptr);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<ClaimRewardWindow>();
        engine::GameObject* popup = world.CreateGameObject("Popup", &go->transform());
        popup->AddComponent<engine::RectTransform>();
        popup->AddComponent<engine::Image>()->spriteId = "panel";
        go->SetActive(false);
    }
}
