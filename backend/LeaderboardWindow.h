#pragma once
// The leaderboard window, opened from the HUD. Only the window itself is in place; its content comes
// with its own work.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class LeaderboardWindow : public Window {
  public:
    void Show() override;
};

}  // namespace Assets::Brimvale::Scripts::UI
