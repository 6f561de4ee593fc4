/*
 * Pays out a tier's items, skipping null entries in rewardItems.
 */
#include "goals/SeasonTier.h"

void SeasonTier::Claim() {
    for (const auto& item : rewardItems)
        if (item) item->ClaimReward();
    isClaimed = true;
}
