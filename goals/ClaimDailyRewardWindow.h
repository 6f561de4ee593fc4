#pragma once
// The daily claim popup. Only its in-game coin effect is in place (the bottle bonus activates
// it); the popup's amounts and claim come with their own work.
#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Assets::Brimvale::Scripts::UI {

class ClaimDailyRewardWindow : public Window {
  public:
    engine::Ref<engine::GameObject> inGameCoinEffect;  // plays the coin effect when activated

    void Show() override {
        NotBuiltYet("ClaimDailyRewardWindow content");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
