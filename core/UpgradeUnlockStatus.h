#pragma once
// Saved record of the upgrades owned (key "upgradeUnlock"): 1 unlocked, hired or owned.
#include <map>

#include "core/UpgradeID.h"
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class UpgradeUnlockStatus {
public:
    std::map<UpgradeID, int> upgradeUnlocked;
    engine::DateTime SaveTime;

    void Fields(engine::JsonFields& f) {
        f("upgradeUnlocked", upgradeUnlocked);
        f("SaveTime", SaveTime);
    }
};
