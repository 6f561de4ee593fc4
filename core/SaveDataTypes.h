#pragma once
// The records saved through the save manager. Their names are the backend user-data keys and, but for configuration, the device preference keys.
#include "core/EnumNames.h"

enum class SaveDataTypes {
    areaUnlockData = 0,
    cropData = 1,
    tutorialData = 2,
    countersData = 3,
    storageData = 4,
    gameValueData = 5,
    animalData = 6,
    upgradeData = 7,
    userData = 8,
    storeSpecialData = 9,
    feedArea = 10,
    upgradeUnlock = 11,
    configuration = 12,
    achievementData = 13,
};

template <>
struct EnumNames<SaveDataTypes> {
    static constexpr std::array<const char*, 14> names = {
        "areaUnlockData",
        "cropData",
        "tutorialData",
        "countersData",
        "storageData",
        "gameValueData",
        "animalData",
        "upgradeData",
        "userData",
        "storeSpecialData",
        "feedArea",
        "upgradeUnlock",
        "configuration",
        "achievementData",
    };
};
