/*
 * Grants a 300-second run paid for by gems or a rewarded advertisement; both ways meet in
 * AfterAdReward.
 */
#include "trade/DateTimeBooster.h"

#include "core/GameManager.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "farm/TreeController.h"
#include "trade/BoosterPadSteps.h"

void DateTimeBooster::RewardedAd() {
    if (!iscompleted) return;
    booster_pad::RequestAd(*this, [this] { AfterAdReward(); });
}

void DateTimeBooster::WithGems() {
    // SpendGems is tested last, so no gems are taken when iscompleted is false.
    if (!iscompleted || !booster_pad::SpendGems(gem)) return;
    Logger::LogDesignEvent("Vcgem:CheeseDoubleBooster");
    AfterAdReward();
}

void DateTimeBooster::AfterAdReward() {
    AddBooster(kDurationSeconds);
    booster_pad::BackToHud();
    booster_pad::SetActive(popUp, false);
    Logger::LogDesignEvent("Rv:CheeseDoubleBooster");
}

// Tells each tree that is still present; empty references are skipped.
void DateTimeBooster::RunBought() {
    for (const auto& ref : trees)
        if (TreeController* tree = ref.get()) tree->ActiveBoosterDuringTime();
}
