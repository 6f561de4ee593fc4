#pragma once
// One built tier of a season track.
#include <memory>
#include <string>
#include <vector>

#include "goals/SeasonPassItem.h"

class SeasonTier {
public:
    std::string name;  // "Tier {0}" with tierLevel
    int tierLevel = 0;
    bool isClaimable = false;
    bool isClaimed = false;
    std::vector<std::shared_ptr<SeasonPassItem>> rewardItems;

    // Grants every reward in order, then marks the tier claimed.
    void Claim();
};
