#pragma once
// Steps of the first-time tutorial, as the tutorial record's step flags are addressed.
#include "core/EnumNames.h"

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

template <>
struct EnumNames<TutorialID> {
    static constexpr std::array<const char*, 19> names = {
        "start",         "milkArea",       "herdingTutorial", "forceMilkin",       "sellingArea",
        "milkStacking",  "orderSelling",   "coinsCollection", "checkCrop",         "cropsUnlock",
        "cropsHarvest",  "trough",         "seedBuying",      "forceSeeding",      "inventory",
        "upgradeBuying", "forceUpgrading", "speedUpgrade",    "forceUpgradeSpeed",
    };
};
