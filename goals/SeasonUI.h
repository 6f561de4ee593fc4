#pragma once
// One tier of the season icon cache: its level text ("Tier 1" for the first) and its rewards.
#include <string>
#include <vector>

#include "goals/RewardUI.h"

struct SeasonUI {
    std::string level;
    std::vector<RewardUI> rewards;

    // True when every reward has a picture.
    bool IsDownloaded() const;
};
