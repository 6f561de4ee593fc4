#pragma once
// The farm's interface shell with a save manager and a hub that carries the joystick, on a known
// device time; the HUD's links above the core are empty until a test fills them. The player's
// animation value and crop tools are recorded.
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/HudLinks.h"
#include "engine/Clock.h"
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
    std::vector<float> animationValues;
    std::string tools;  // "seed water harvest" as 1/0, the last call

    void SetUp() override {
        ShellWorld::SetUp();
        HudLinks::Reset();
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
        });
        w().LoadSceneImmediate(1);
        Frames(1);
        GameManager::instance = hub;
        shell.uiManager->Init();
        hud = shell.uiManager->GetWindow<GameWindow>();
        HudLinks::setPlayerAnimationVal = [this](float v) { animationValues.push_back(v); };
        HudLinks::showPlayerCropTools = [this](bool seed, bool water, bool harvest) {
            tools = std::string(seed ? "1" : "0") + (water ? "1" : "0") + (harvest ? "1" : "0");
        };
    }
    void TearDown() override {
        HudLinks::Reset();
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
};

}  // namespace hud_test
