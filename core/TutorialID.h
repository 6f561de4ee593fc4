#pragma once
// Steps of the first-time tutorial, as the tutorial record's step flags are addressed.
#include "engine/json/EnumNames.h"

enum class TutorialID {
    start = 0,
    milkArea = 1,
    herdingTutorial = 2,
    forceMilkin = 3,
    sellingArea = 4,
    milkStacking = 5,
    orderSelling = 6,
    coinsCollection = 7,
    checkCrop = 8,
    cropsUnlock = 9,
    cropsHarvest = 10,
    trough = 11,
    seedBuying = 12,
    forceSeeding = 13,
    inventory = 14,
    upgradeBuying = 15,
    forceUpgrading = 16,
    speedUpgrade = 17,       // read only
    forceUpgradeSpeed = 18,  // read only
};

// Value names, for dictionaries keyed by TutorialID and for parsing a name or a number.
inline const engine::EnumNames<TutorialID>& JsonEnumNames(TutorialID) {
    static const auto names = engine::EnumNames<TutorialID>::FromZero(
        {"start", "milkArea", "herdingTutorial", "forceMilkin", "sellingArea", "milkStacking", "orderSelling",
         "coinsCollection", "checkCrop", "cropsUnlock", "cropsHarvest", "trough", "seedBuying",
         "forceSeeding", "inventory", "upgradeBuying", "forceUpgrading", "speedUpgrade",
         "forceUpgradeSpeed"});
    return names;
}
