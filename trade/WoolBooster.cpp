/*
 * Both ways to pay, advertisement and gems, end in AfterAdReward, which adds the booster time and
 * closes the offer; the shearing area's pace changes only through RunChanged.
 */
#include "trade/WoolBooster.h"

#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "trade/BoosterPadSteps.h"

namespace {

// The boosted area's pace, on at the start of a run and off at its end.
void AreaBoosterState(bool on) {
    GameManager* hub = GameManager::instance.get();
    if (SheepAreaController* area = hub ? hub->SheeringAreaController.get() : nullptr)
        area->BoosterStateChange(on);
    else
        MissingReference("GameManager.SheeringAreaController");
}

}  // namespace

void WoolBooster::RewardedAd() {
    if (!iscompleted) return;
    Logger::LogDesignEvent("Rv:Wool Booster");
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void WoolBooster::WithGems() {
    // The spending is tested last, so no gems are taken while iscompleted is false, and a failed
    // payment grants nothing.
    if (!iscompleted || !booster_pad::SpendGems(gemAmount)) return;
    AfterAdReward();
    Logger::LogDesignEvent("Vcgem:Wool Booster");
}

void WoolBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
}

void WoolBooster::RunChanged(bool running) {
    AreaBoosterState(running);
}
