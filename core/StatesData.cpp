/*
 * Produces upgrade rows in two ways: Read copies one row from balance JSON, and PlayerDefaults
 * computes levels 0 to 5 by formula.
 */
#include "core/StatesData.h"

#include "core/BalanceJson.h"

void StatesData::stateValues::Read(const balance_json::Json& j, stateValues& r) {
    using balance_json::Get;
    Get(j, "level", r.level);
    Get(j, "speed", r.speed);
    Get(j, "stacking", r.stacking);
    Get(j, "herding", r.herding);
    Get(j, "speedCost", r.speedCost);
    Get(j, "stackingCost", r.stackingCost);
    Get(j, "herdingCost", r.herdingCost);
    Get(j, "speedRewardXP", r.speedRewardXP);
    Get(j, "stackingRewardXP", r.stackingRewardXP);
    Get(j, "herdingRewardXP", r.herdingRewardXP);
}

StatesData StatesData::PlayerDefaults() {
    StatesData d;
    // Rows are added in rising order, so the index equals the level. Level 3 gives speed 0.065,
    // stacking 10, herding 5, a cost of 150 x 9 = 1350 and 30 experience for each upgrade.
    for (int level = 0; level <= 5; ++level) {
        stateValues r;
        r.level = level;
        r.speed = 0.05f + 0.005f * static_cast<float>(level);
        r.stacking = 4 + 2 * level;
        r.herding = 2 + level;
        r.speedCost = level == 0 ? 0 : 150 * level * level;
        r.stackingCost = r.speedCost;
        r.herdingCost = r.speedCost;
        r.speedRewardXP = level == 0 ? 0 : 10 * level;
        r.stackingRewardXP = r.speedRewardXP;
        r.herdingRewardXP = r.speedRewardXP;
        d.states.push_back(r);
    }
    return d;
}
