#include "goals/DailyRewards.h"

#include "core/NotBuiltYet.h"

void DailyRewards::CheckDailyReward() {
    NotBuiltYet("DailyRewards.CheckDailyReward");
}
