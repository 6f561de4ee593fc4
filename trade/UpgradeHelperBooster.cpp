/*
 * Starts a 120 s run of the helpers' booster after an advertisement or a gem payment, and has the
 * helpers' stats applied again when the run changes.
 */
#include "trade/UpgradeHelperBooster.h"

#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "trade/BoosterPadSteps.h"

namespace {

// The stats read the pad themselves: applied again when a run starts and when it ends.
void ApplyStats() {
    if (GameManager* hub = GameManager::instance.get())
        hub->SetHelperStates();
    else
        MissingReference("GameManager.instance");
}

}  // namespace

void UpgradeHelperBooster::RewardedAd() {
    if (!iscompleted) return;
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void UpgradeHelperBooster::WithGems() {
    // SpendGems stands second so that a press while iscompleted is false never reaches the
    // payment; a payment that fails grants nothing.
    if (!iscompleted || !booster_pad::SpendGems(gem)) return;
    Logger::LogDesignEvent("Vcgem:HelperUpgradeBooster");
    AfterAdReward();
}

void UpgradeHelperBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
    Logger::LogDesignEvent("Rv:HelperUpgradeBooster");
}

void UpgradeHelperBooster::RunChanged(bool) {
    ApplyStats();
}
