/*
 * Puts the save records held by the component back to their default values in memory, without
 * itself writing anything to the device.
 */
#include "core/GameSaveData.h"

void GameSaveData::Reset() {
    areaUnlockData = {};
    cropsSavedData = {};
    tutorialSavedData = {};
    currencyXPData = {};
    countersSavedData = {};
    storageSavedData = {};
    gameValueSavedData = {};
    animalSavedData = {};
    feedSavedData = {};
    upgradeSavedData = {};
    upgradeUnlockData = {};
    userSavedData = {};
    storeSpecialsData = {};
    configurationData = {};
    localGameData = {};
    AchievementData = {};
}
