#pragma once
// The reward popup. Only its two in-game fly effects are in place (each object carries a
// CoinAnimation or GemAnimation; activating it plays it); the popup's content comes with its
// own work.
#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

class ClaimRewardWindow : public Window {
  public:
    // The amount indicator: a plus or minus sprite beside the amount, shown by its pop animation.
    engine::Ref<engine::Image> adsUpImage;
    engine::Ref<engine::Text> adsUpText;
    engine::Ref<engine::GameObject> adsUpAnimation;
    std::string plusAdsUp = "plusAdsUp", minusAdsUp = "minusAdsUp";  // sprite ids
    void showAdsUp(int amount, bool positive) {
        if (engine::Image* image = adsUpImage.get()) image->spriteId = positive ? plusAdsUp : minusAdsUp;
        if (engine::Text* text = adsUpText.get()) text->text = std::to_string(amount);
        if (engine::GameObject* anim = adsUpAnimation.get()) anim->SetActive(true);
    }
    engine::Ref<engine::GameObject> inGameCoinEffect, inGameGemEffect;

    void Show() override {
        NotBuiltYet("ClaimRewardWindow content");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
