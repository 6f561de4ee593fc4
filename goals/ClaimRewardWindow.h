#pragma once
// The reward popup for coins, experience, gems and unlockable items. Only the window itself is in
// place (the level-up routine waits while it is open); its rewards come with the reward popup.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class ClaimRewardWindow : public Window {
public:
    void Show() override {
        NotBuiltYet("ClaimRewardWindow: reward content");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
