#pragma once
// The player's upgrade window. Only the window is in place; its offers come with the player
// upgrades.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class PlayerUpgradeWindow : public Window {
  public:
    void Show() override {
        NotBuiltYet("PlayerUpgradeWindow: upgrade offers");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
