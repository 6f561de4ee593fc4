#pragma once
// The player character's skin by index (hadi's, whatever the gender).
#include "trade/GenderType.h"
#include "goals/SeasonPassItem.h"

class SeasonPassCharacterSkin : public SeasonPassItem {
public:
    GenderType gender = GenderType::male;
    int skinIndex = 0;

    void ClaimReward() override;
};
