#pragma once
// The small "tier reached" popup that leads to the season-pass window.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class SeasonPassTierCompleteWindow : public Window {
public:
    void ShowClick();        // opens the season-pass window
    void OnClickCloseBtn();  // back to the HUD
};

}  // namespace Assets::Brimvale::Scripts::UI
