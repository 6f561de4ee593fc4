#pragma once
// The welcome gift popup: its claim pays 100 coins and 5 gems and tells the tutorial. The gift is
// paid whether or not a step listens.
#include "core/Window.h"

class WelcomeRewardWindow : public Assets::Brimvale::Scripts::UI::Window {
  public:
    static constexpr int kCoins = 100, kGems = 5;

    void Init(Assets::Brimvale::Scripts::UI::UIManager* ui) override;
    void Show() override;
    // Bound to the claim button. Pays once per showing: a second press while the window closes
    // pays nothing.
    void ClaimButton();

  private:
    bool claimed_ = false;
};
