#pragma once
// The season-pass window, opened from the HUD. Only the window and the claim question the HUD
// badge asks are in place; tiers and rewards come with the season pass.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class SeasonPassWindow : public Window {
  public:
    // Whether a reached tier still has an unclaimed reward. No tiers yet: never.
    bool IsClaimable();
    void Show() override;
};

}  // namespace Assets::Brimvale::Scripts::UI
