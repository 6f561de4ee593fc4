/*
 * Claiming creates the experience or crop booster from the hours and multiplier, then marks the
 * reward claimed.
 */
#include "goals/SeasonPassBoosters.h"

#include "core/CropBooster.h"
#include "core/XpBooster.h"

void SeasonPassBoosters::ClaimReward() {
    if (type == BoosterType::XpBooster)
        XpBooster::Create(hours, amount);
    else if (type == BoosterType::GoldenCrop)
        CropBooster::Create(hours, amount);
    SeasonPassItem::ClaimReward();
}
