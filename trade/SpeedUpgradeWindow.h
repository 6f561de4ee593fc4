#pragma once
// The popup offering the player's speed upgrade, shown directly by the window manager.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class SpeedUpgradeWindow : public Window {
  public:
    void CloseSpeedUpgradeWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
