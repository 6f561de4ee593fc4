#pragma once
// The boosters a use-booster task names; the numbers are part of the task data (append only).
#include "engine/json/EnumNames.h"

enum class BoostersType {
    milkBooster = 0,
    sheepBooster = 1,
    ostrichBooster = 2,
    fullyFedBooster = 3,
    spinWheel = 4,
    UpgradePlayerStack = 5,
    UpgradePlayerHerding = 6,
};

// Value names, for task data that names a booster instead of giving its number.
inline const engine::EnumNames<BoostersType>& JsonEnumNames(BoostersType) {
    static const auto names = engine::EnumNames<BoostersType>::FromZero(
        {"milkBooster", "sheepBooster", "ostrichBooster", "fullyFedBooster", "spinWheel",
         "UpgradePlayerStack", "UpgradePlayerHerding"});
    return names;
}
