#pragma once
// The farm's interface shell with a save manager, a hub that carries the joystick, and the
// player with its crop tools, animator and carried stack, on a known device time. The HUD shows
// the player's stack as the farm builder sets it.
#include <string>

#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "engine/Clock.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/TutorialManager.h"
#include "tests/core/ShellWorld.h"

namespace hud_test {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

class HudWorld : public testing_support::ShellWorld {
  protected:
    GameWindow* hud = nullptr;
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    engine::GameObject* joystick = nullptr;
    PlayerController* playerController = nullptr;
    StackHandler* playerStack = nullptr;

    void SetUp() override {
        ShellWorld::SetUp();
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 8, 0, 0));
        w().RegisterScene(1, "GamePlay", [this](engine::World& wd) {
            shell = BuildInterfaceShell(wd, {0, 18, -20});
            save = wd.CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
            // The hub stays asleep: only its scene fields are read.
            engine::GameObject* hubObject = wd.CreateGameObject("Hub");
            hubObject->SetActive(false);
            hub = hubObject->AddComponent<GameManager>();
            joystick = wd.CreateGameObject("Joystick");
            joystick->SetActive(false);
            hub->joyStick = joystick;
            // The player asks the tutorial whether its guide line shows; an idle one answers no.
            engine::GameObject* tutorialObject = wd.CreateGameObject("TutorialManager");
            tutorialObject->SetActive(false);
            hub->tutorialManager = tutorialObject->AddComponent<TutorialManager>();
            BuildPlayer(wd);
        });
        w().LoadSceneImmediate(1);
        Frames(1);
        GameManager::instance = hub;
        shell.uiManager->Init();
        hud = shell.uiManager->GetWindow<GameWindow>();
        hud->stackHandler = playerStack;
    }
    void TearDown() override {
        GameManager::instance = {};
        ShellWorld::TearDown();
    }
    UIManager& ui() { return *shell.uiManager; }
    void OpenHud() {
        ui().OpenWindow<GameWindow>();
        Seconds(0.7);  // grown in
    }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeSelf();
    }
    // The player's crop action value, as its animator holds it.
    float AnimationValue() const { return playerController->targetAnim->GetFloat("actionIndex"); }
    // "seed water harvest" as 1/0: which of the player's crop tools are shown.
    std::string Tools() const {
        std::string s;
        for (const auto* tool : {&playerController->seedingSack, &playerController->wateringCan,
                                 &playerController->harvestingTool})
            s += (*tool)->activeSelf() ? "1" : "0";
        return s;
    }

  private:
    void BuildPlayer(engine::World& wd) {
        player = wd.CreateGameObject("Player");
        player->tag = "Player";
        player->AddComponent<engine::Animator>(engine::AnimatorController::LoadFile(
            (FarmLayout::DataFolder() / "anim" / "Player.json").string()));
        playerStack = player->AddComponent<StackHandler>();
        playerStack->isPlayer = true;
        for (const char* name : {"Column0", "Column1"}) {
            engine::GameObject* column = wd.CreateGameObject(name, &player->transform());
            playerStack->stackList.push_back({&column->transform(), {}});
        }
        playerController = player->AddComponent<PlayerController>();
        playerController->targetAnim = player->GetComponent<engine::Animator>();
        for (auto [field, name] : {std::pair{&PlayerController::seedingSack, "SeedingSack"},
                                   std::pair{&PlayerController::wateringCan, "WateringCan"},
                                   std::pair{&PlayerController::harvestingTool, "HarvestingTool"}}) {
            engine::GameObject* tool = wd.CreateGameObject(name, &player->transform());
            tool->SetActive(false);
            playerController->*field = tool;
        }
        hub->playerController = playerController;
        hub->playerStackController = playerStack;
    }
};

}  // namespace hud_test
