#pragma once
// Area prices and rewards as authored with the hub. Held only: area prices and rewards come from
// the area-unlocking data set.
#include <vector>

#include "core/mapArea.h"

class AreaValues {
public:
    struct PricesRewards {
        mapArea areaID = mapArea::milkinArea;
        int price = 0;  // coins
        int coinReward = 0;
        int xpReward = 0;
        int gemReward = 0;
    };
    std::vector<PricesRewards> pricesReward;
};
