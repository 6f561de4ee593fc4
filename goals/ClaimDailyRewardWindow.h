#pragma once
// The daily claim popup: pending coins and gems claimed after a rewarded advertisement, the
// fixed welcome reward, or back to the front-end menu. No control of our scene opens it; the
// train's bottle reward plays its in-game coin effect.
#include <string>

#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

class ClaimDailyRewardWindow : public Window {
  public:
    static constexpr int kWelcomeCoins = 100;
    static constexpr int kWelcomeGems = 10;

    int cointmp = 0, gemtmp = 0;  // the pending amounts
    engine::Ref<engine::Text> coinsText, rewardText;
    engine::Ref<engine::GameObject> coinsDisplay, gemsDisplay;
    engine::Ref<engine::Text> adsUpText;
    engine::Ref<engine::Image> adsUpImage;
    std::string plusAdsUp = "plusAdsUp", minusAdsUp = "minusAdsUp";  // sprite ids
    engine::Ref<engine::GameObject> adsUpAnimation;
    engine::Ref<engine::GameObject> inGameCoinEffect;  // plays the coin effect when activated

    // Stores the pending amounts and rebuilds the shared reward kinds list.
    void SetData(int coins, int gems);
    void Show() override;
    void UpdateStats();
    void showAdsUp(int amount, bool positive);
    // The camera bursts of the pending amounts.
    void playFXDaily();
    // The advertisement claim: the pending amounts, once, after the advertisement's reward.
    void WatchAdFor2XClaim();
    void claim2x();
    // The welcome claim: a fixed 100 coins and 10 gems, whatever is pending.
    void claimWelcomReward();
    void ActivatePreviosScreen();
    void UseSkipIts() {}

  private:
    engine::Routine Claim2xRoutine();
};

}  // namespace Assets::Brimvale::Scripts::UI
