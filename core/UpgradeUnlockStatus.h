#pragma once
// Saved record of the upgrades owned (key "upgradeUnlock"): 1 unlocked, hired or owned.
#include <map>

#include "core/UpgradeID.h"
#include "engine/DateTime.h"

class UpgradeUnlockStatus {
public:
    std::map<UpgradeID, int> upgradeUnlocked;
    engine::DateTime SaveTime;

    template <class V>
    void Visit(V& v) {
        v("upgradeUnlocked", upgradeUnlocked);
        v("SaveTime", SaveTime);
    }
};
