#pragma once
// The player character's skin by index (hadi's, whatever the gender).
#include "goals/GenderType.h"
#include "goals/SeasonPassItem.h"

class SeasonPassCharacterSkin : public SeasonPassItem {
public:
    GenderType gender = GenderType::Male;
    int skinIndex = 0;

    void ClaimReward() override;
};
