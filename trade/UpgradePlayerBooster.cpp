/*
 * Spent gems and the advertisement callback both end in AfterAdReward, which adds the timed run,
 * and RunChanged has the hub work out the player's stats again.
 */
#include "trade/UpgradePlayerBooster.h"

#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "trade/BoosterPadSteps.h"

namespace {

// The stats read the pad themselves: applied again when a run starts and when it ends.
void ApplyStats() {
    if (GameManager* hub = GameManager::instance.get())
        hub->setStatValues();
    else
        MissingReference("GameManager.instance");
}

}  // namespace

void UpgradePlayerBooster::RewardedAd() {
    if (!iscompleted) return;
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void UpgradePlayerBooster::WithGems() {
    // iscompleted is tested first, so a tap that comes too early never reaches SpendGems and takes
    // no gems.
    if (!iscompleted || !booster_pad::SpendGems(gem)) return;
    Logger::LogDesignEvent("Vcgem:PlayerUpgradeBooster");
    AfterAdReward();
}

void UpgradePlayerBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
    Logger::LogDesignEvent("Rv:PlayerUpgradeBooster");
}

void UpgradePlayerBooster::RunChanged(bool) {
    ApplyStats();
}
