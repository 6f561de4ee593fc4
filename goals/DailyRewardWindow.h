#pragma once
// The seven-day login reward window: the seven day cells and the puzzle picture. The calendar
// (DailyRewards) lays the cells out and opens it when a day is due.
#include "core/Window.h"

class DailyRewardWindow : public Assets::Brimvale::Scripts::UI::Window {
  public:
    // The close button: back to the HUD, which closes this window.
    void CloseDailyRewardWindow();
};
