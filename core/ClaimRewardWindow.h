#pragma once
// The reward popup. Only its two in-game fly effects are in place (each object carries a
// CoinAnimation or GemAnimation; activating it plays it); the popup's content comes with its
// own work.
#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Assets::Brimvale::Scripts::UI {

class ClaimRewardWindow : public Window {
  public:
    engine::Ref<engine::GameObject> inGameCoinEffect, inGameGemEffect;

    void Show() override {
        NotBuiltYet("ClaimRewardWindow content");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
