#pragma once
// A timed booster: experience or golden crops; the other kinds pay nothing.
#include "core/BoosterType.h"
#include "goals/SeasonPassItem.h"

class SeasonPassBoosters : public SeasonPassItem {
public:
    BoosterType type = BoosterType::XpBooster;
    float amount = 0;  // the multiplier
    int hours = 0;

    void ClaimReward() override;
};
