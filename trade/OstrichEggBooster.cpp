/*
 * Both ways of paying, gems and an advertisement, end in AfterAdReward, which adds 300 seconds to
 * the run and closes the offer. RunChanged passes the run's state on to the ostrich area.
 */
#include "trade/OstrichEggBooster.h"

#include "animals/ProcessAreaController.h"
#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "trade/BoosterPadSteps.h"

namespace {

// The boosted area's pace, on at the start of a run and off at its end.
void AreaBoosterState(bool on) {
    GameManager* hub = GameManager::instance.get();
    if (ProcessAreaController* area = hub ? hub->ostrichAreaController.get() : nullptr)
        area->BoosterStateChange(on);
    else
        MissingReference("GameManager.ostrichAreaController");
}

}  // namespace

void OstrichEggBooster::RewardedAd() {
    if (!iscompleted) return;
    Logger::LogDesignEvent("Rv:OstrichEgg Booster");
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void OstrichEggBooster::WithGems() {
    // The order of the tests matters: SpendGems is not called until iscompleted holds, and a false
    // result from it ends the call before time is added.
    if (!iscompleted || !booster_pad::SpendGems(gemAmount)) return;
    AfterAdReward();
    Logger::LogDesignEvent("Vcgem:OstrichEgg Booster");
}

void OstrichEggBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
}

void OstrichEggBooster::RunChanged(bool running) {
    AreaBoosterState(running);
}
