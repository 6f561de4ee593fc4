#pragma once
// The popup offering the player's speed upgrade, shown directly by the window manager. The offer
// itself (price, buttons) comes with the upgrade work.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class SpeedUpgradeWindow : public Window {
  public:
    void Show() override;
};

}  // namespace Assets::Brimvale::Scripts::UI
