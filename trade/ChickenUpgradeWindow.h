#pragma once
// The chicken-yard upgrade popup. Only the window itself is in place (the level-up routine waits
// while it is open); its offers come with the shortage and market windows.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class ChickenUpgradeWindow : public Window {
public:
    void Show() override {
        NotBuiltYet("ChickenUpgradeWindow: chicken upgrade offers");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
