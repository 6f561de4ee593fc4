#pragma once
// The season definition as the season data set holds it.
#include <string>
#include <vector>

#include "goals/SeasonPassData.h"

struct SeasonPassTier {
    std::vector<SeasonPassData> freeTierData;
    std::vector<SeasonPassData> premiumTierData;  // same length and order as the free track
    std::string endDate;                          // invariant date text
    int coins = 0, gems = 0, seeds = 0;
    int type = 0;  // SeasonPassContent::SeasonPassTypes
};
