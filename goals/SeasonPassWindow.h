#pragma once
// The season-pass window, opened from the HUD. Only the window and the claim question the HUD
// badge asks are in place; tiers and rewards come with the season pass.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class SeasonPassWindow : public Window {
  public:
    // Whether a reached tier still has an unclaimed reward. No tiers yet: never.
    bool IsClaimable() {
        NotBuiltYet("SeasonPassWindow.IsClaimable");
        return false;
    }
    void Show() override {
        NotBuiltYet("SeasonPassWindow content");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
