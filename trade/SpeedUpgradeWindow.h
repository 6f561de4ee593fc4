#pragma once
// The popup offering the player's speed upgrade, shown directly by the window manager. The offer
// itself (price, buttons) comes with the upgrade work.
#include "core/Window.h"
#include "engine/Debug.h"

namespace Assets::Brimvale::Scripts::UI {

class SpeedUpgradeWindow : public Window {
public:
    void Show() override {
        engine::Debug::Log("SpeedUpgradeWindow: offer content not built yet");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
