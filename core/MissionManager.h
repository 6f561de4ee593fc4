#pragma once
// The owner of the daily missions. Only the hook that the save manager calls exists so far.
#include "engine/Component.h"
#include "engine/Object.h"

class MissionManager : public engine::Component {
public:
    static engine::Ref<MissionManager> instance;

    // Coins spent (positive) towards a coin-spender mission.
    void UpdateCoinSpenderMission(int amount);
};
