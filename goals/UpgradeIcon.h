#pragma once
// The task panel's picture for a helper upgrade.
#include <string>

#include "core/UpgradeID.h"

struct UpgradeIcon {
    UpgradeID upgradeId = UpgradeID::fenceVisual1;
    std::string icon;  // sprite id
};
