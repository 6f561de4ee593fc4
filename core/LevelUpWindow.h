#pragma once
// The popup that frames the level-up reward screen and holds it for the hub's level-up routine
// (the commercial break also waits while it is open). The share button and the profile picture
// come with the level-up window's own work.
#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/Object.h"

class LevelCompleteAnim;  // the reward screen (trade)

namespace Assets::Brimvale::Scripts::UI {

class LevelUpWindow : public Window {
public:
    engine::Ref<LevelCompleteAnim> levelUpFunctions;

    void Show() override {
        Window::Show();
        NotBuiltYet("LevelUpWindow: share button and profile picture");
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
