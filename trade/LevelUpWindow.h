#pragma once
// The popup that frames the level-up reward screen and holds it for the hub's level-up routine.
// The share button and the profile picture come with the level-up window.
#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/Object.h"
#include "trade/LevelCompleteAnim.h"

namespace Assets::Brimvale::Scripts::UI {

class LevelUpWindow : public Window {
public:
    engine::Ref<LevelCompleteAnim> levelUpFunctions;  // the reward screen

    void Show() override {
        Window::Show();
        NotBuiltYet("LevelUpWindow: share button and profile picture");
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
