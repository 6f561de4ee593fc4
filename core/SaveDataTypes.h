#pragma once
// The records saved through the save manager. Their names are the backend user-data keys and, but for
// configuration, the device preference keys.
#include "engine/json/EnumNames.h"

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

// Value names, for dictionaries keyed by SaveDataTypes and for parsing a name or a number.
inline const engine::EnumNames<SaveDataTypes>& JsonEnumNames(SaveDataTypes) {
    // clang-format off
    static const auto names = engine::EnumNames<SaveDataTypes>::FromZero({
        "areaUnlockData", "cropData", "tutorialData", "countersData", "storageData", "gameValueData",
        "animalData", "upgradeData", "userData", "storeSpecialData", "feedArea", "upgradeUnlock",
        "configuration", "achievementData",
    });
    // clang-format on
    return names;
}
