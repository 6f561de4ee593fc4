#pragma once
// The reward popup. It only shows a reward: whoever pays credits the balances first, then fills
// the popup (SetData) and opens it. Opening plays the win jingle and the camera bursts of the
// kinds given; the claim plays their fly effects on the overlay. Its two in-game fly effects are
// objects carrying a CoinAnimation or GemAnimation; activating one plays it.
#include <string>
#include <vector>

#include "core/UnlockableItem.h"
#include "core/UnlockableItemView.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

class ClaimRewardWindow : public Window {
  public:
    // The amount texts and blocks of coins, experience and gems.
    engine::Ref<engine::Text> coinText, xpText, gemText;
    engine::Ref<engine::GameObject> coinBlock, rewardBlock, gemBlock;
    // The amount indicator: a plus or minus sprite beside the amount, shown by its pop animation.
    engine::Ref<engine::Image> adsUpImage;
    engine::Ref<engine::Text> adsUpText;
    engine::Ref<engine::GameObject> adsUpAnimation;
    std::string plusAdsUp = "plusAdsUp", minusAdsUp = "minusAdsUp";  // sprite ids
    engine::Ref<engine::GameObject> inGameCoinEffect, inGameGemEffect;
    // The row of unlocked things.
    engine::Ref<engine::GameObject> unlockableArea;
    std::vector<UnlockableItemView> unLockables;
    // The amounts of the last SetData (coins, experience, gems), display only.
    int m_Coins = 0, m_Xp = 0, m_Gem = 0;
    bool coinGivenCheck = false, xpGivenCheck = false, gemGivenCheck = false;

    void Show() override;
    // Stores the amounts to show and rebuilds the shared kinds list; a kind with amount 0 is not
    // shown. Credits nothing.
    void SetData(int coins, int xp, int gems);
    // The texts and blocks of the kinds in the shared list, with the jingle and camera bursts.
    void UpdateStats();
    // The claim: the fly effects of the set amounts, then the area purchase's pending amounts are
    // cleared, the window manager's RewardAction is raised and the HUD texts refresh. The amounts
    // stay, so a second claim plays the same effects again.
    void ShowCoinGemXpAnim();
    void showAdsUp(int amount, bool positive);
    // Fills the row; more items than slots are left out with a log line.
    void SetUnlockables(const std::vector<UnlockableItem>& items);

    void OnDisable() override;
};

}  // namespace Assets::Brimvale::Scripts::UI
