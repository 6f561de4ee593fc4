/*
 * Both ways of paying, gems or a rewarded advertisement, end in AfterAdReward, which starts the
 * timed run, returns to the HUD and hides the popup; neither begins unless iscompleted is set.
 */
#include "trade/CheeseDoubleBooster.h"

#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "trade/BoosterPadSteps.h"

void CheeseDoubleBooster::RewardedAd() {
    if (!iscompleted) return;
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void CheeseDoubleBooster::WithGems() {
    if (!iscompleted || !booster_pad::SpendGems(gem)) return;
    Logger::LogDesignEvent("Vcgem:DateTimeBooster");
    AfterAdReward();
}

void CheeseDoubleBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
    Logger::LogDesignEvent("Rv:DateTimeBooster");
}
