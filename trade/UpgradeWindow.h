#pragma once
// The barn upgrades window, opened from the HUD. Only the window itself is in place; its content comes
// with its own work.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class UpgradeWindow : public Window {
  public:
    void Show() override;
};

}  // namespace Assets::Brimvale::Scripts::UI
