#pragma once
// The task panel's picture for :milkBooster:a booster.
#include <string>

#include "core/BoostersType.h"

struct BoosterIcon {
    BoostersType boosterType = BoostersType::milkBooster;
    std::string icon;  // sprite id
};
