/*
 * Passes each call through one helper, which runs the slot if it is filled and otherwise reports
 * the name given with it.
 */
#include "core/AreaUnlockLinks.h"

#include "core/NotBuiltYet.h"

namespace {

void Forward(const AreaUnlockLinks::Call& slot, const char* what) {
    if (slot)
        slot();
    else
        NotBuiltYet(what);
}

}  // namespace

void AreaUnlockLinks::SetUpObjs() {
    Forward(setUpObjs, "BuyManager.SetUpObjs");
}
void AreaUnlockLinks::GiveRewards() {
    Forward(giveRewards, "BuyManager.GiveRewards");
}
void AreaUnlockLinks::RewardClaim() {
    Forward(rewardClaim, "TutorialManager.RewardClaim");
}
