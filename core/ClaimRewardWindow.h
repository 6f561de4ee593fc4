#pragma once
// The reward popup. It only shows a reward: whoever pays credits the balances first, then fills
// the popup (SetData). Its two in-game fly effects are objects carrying a CoinAnimation or
// GemAnimation; activating one plays it. The popup's blocks and texts come with its own work.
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
    // The amounts of the last SetData (coins, experience, gems), display only.
    int m_Coins = 0, m_Xp = 0, m_Gem = 0;
    bool coinGivenCheck = false, xpGivenCheck = false, gemGivenCheck = false;

    void Show() override {
        NotBuiltYet("ClaimRewardWindow content");
        Window::Show();
    }
    // Stores the amounts to show; a kind with amount 0 is not shown. Credits nothing.
    void SetData(int coins, int xp, int gems);
    // The claim: the fly effects of the set amounts, then the area purchase's pending amounts are
    // cleared, the window manager's RewardAction is raised and the HUD texts refresh.
    void ShowCoinGemXpAnim();
};

}  // namespace Assets::Brimvale::Scripts::UI
