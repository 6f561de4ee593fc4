#pragma once
// The seven-day login reward.
#include "engine/Component.h"

class DailyRewards : public engine::Component {
public:
    // Whether today's login reward is due (game clock), and the play button otherwise.
    void CheckDailyReward();
};
