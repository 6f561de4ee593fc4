#pragma once
// Holder of the sixteen save records, next to the save manager. Records are plain members; the
// save manager writes them whole.
#include "core/AchievementDataSaveContainer.h"
#include "core/AnimakDataList.h"
#include "core/AreaUnlockStatus.h"
#include "core/Configuration.h"
#include "core/CropDataList.h"
#include "core/CurrencyXPData.h"
#include "core/FeedAreaDataList.h"
#include "core/GameCountersData.h"
#include "core/GameValueData.h"
#include "core/LocalGameData.h"
#include "core/StorageData.h"
#include "core/StoreSpecialsData.h"
#include "core/TutorialData.h"
#include "core/UpgradeData.h"
#include "core/UpgradeUnlockStatus.h"
#include "core/userData.h"
#include "engine/Component.h"

class GameSaveData : public engine::Component {
public:
    AreaUnlockStatus areaUnlockData;
    CropDataList cropsSavedData;
    TutorialData tutorialSavedData;
    CurrencyXPData currencyXPData;
    GameCountersData countersSavedData;
    StorageData storageSavedData;
    GameValueData gameValueSavedData;
    AnimakDataList animalSavedData;
    FeedAreaDataList feedSavedData;
    UpgradeData upgradeSavedData;
    UpgradeUnlockStatus upgradeUnlockData;
    userData userSavedData;
    StoreSpecialsData storeSpecialsData;
    Configuration configurationData;
    LocalGameData localGameData;
    AchievementDataSaveContainer AchievementData;

    // Every record freshly constructed (the account reset).
    void Reset();
};
