/*
 * Fills one reward row from its JSON object, with each key spelled exactly like the field it sets.
 */
#include "core/LevelUpRewards.h"

#include "core/BalanceJson.h"

void LevelUpReward::Read(const balance_json::Json& j, LevelUpReward& r) {
    using balance_json::Get;
    Get(j, "coinReward", r.coinReward);
    Get(j, "gemReward", r.gemReward);
    Get(j, "giveSkin", r.giveSkin);
    Get(j, "isFeatureUnlock", r.isFeatureUnlock);
    Get(j, "isAreaReward", r.isAreaReward);
    Get(j, "skinName", r.skinName);
    Get(j, "featureUnlock", r.featureUnlock);
    Get(j, "areaReward", r.areaReward);
}
