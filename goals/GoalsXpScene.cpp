#include "goals/GoalsXpScene.h"

#include "core/ClaimRewardWindow.h"
#include "core/GameManager.h"
#include "core/HubXpLinks.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "goals/TutorialManager.h"

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void BuildGoalsXpScene(engine::World& world, GameManager&) {
    HubXpLinks::claimRewardWindowOpened = [](GameManager& h) {
        UIManager* ui = h.uiManager.get();
        return ui && ui->CheckScreenActiveState<ClaimRewardWindow>();
    };
    HubXpLinks::tutorialCameraActive = [](GameManager& h) {
        TutorialManager* t = h.tutorialManager.get();
        engine::Camera* camera = t ? t->tutorialCameraRef.get() : nullptr;
        return camera && camera->gameObject().activeInHierarchy();
    };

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
