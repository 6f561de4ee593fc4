#pragma once
// One tier entry of a season track as the season data gives it. type may hold a number outside
// the named rewards (such an entry makes no tier).
#include "goals/SeasonPassRewardType.h"

struct SeasonPassData {
    SeasonPassRewardType type = SeasonPassRewardType::coin;
    int count = 0;       // coins, gems or seeds; skins ignore it
    int xpRequired = 0;  // from the previous tier to this one; read from the free track only
};
