#pragma once
// An animal skin unlocked by its upgrade id and put on at once.
#include "core/UpgradeID.h"
#include "goals/SeasonPassItem.h"

class SeasonPassUnlockables : public SeasonPassItem {
public:
    UpgradeID type = UpgradeID::GoatSkin3;

    explicit SeasonPassUnlockables(UpgradeID id) : type(id) {}
    void ClaimReward() override;
};
