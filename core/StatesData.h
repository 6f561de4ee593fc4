#pragma once
// One upgrade table, one row per level (row N = level N): walking speed, stack capacity, herd
// size, the coin price of reaching each row and the experience it pays. A shared data asset.
#include <vector>

#include "core/BalanceJsonFwd.h"

class StatesData {
public:
    struct stateValues {
        int level = 0;
        float speed = 0;    // walking speed in table units (the player walks at 100 times this)
        int stacking = 0;   // stack capacity, items
        int herding = 0;    // herd size, animals
        int speedCost = 0;  // coins
        int stackingCost = 0;
        int herdingCost = 0;
        int speedRewardXP = 0;  // experience
        int stackingRewardXP = 0;
        int herdingRewardXP = 0;

        static void Read(const balance_json::Json& j, stateValues& r);
    };

    std::vector<stateValues> states;

    // The player's table as authored with the asset, used until a remote variant replaces it.
    static StatesData PlayerDefaults();
};
