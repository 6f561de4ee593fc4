#pragma once
// An equipped item by index; the profile frame is the only one.
#include "core/UpgradeID.h"
#include "goals/SeasonPassItem.h"

class SeasonPassEquipables : public SeasonPassItem {
public:
    UpgradeID type = UpgradeID::ProfileFrame;
    int itemIndex = 0;

    void ClaimReward() override;
};
