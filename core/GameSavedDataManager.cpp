#include "core/GameSavedDataManager.h"

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"

using engine::Debug;

engine::Ref<GameSavedDataManager> GameSavedDataManager::Instance;

void GameSavedDataManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    if (!saveData) {
        GameSaveData* holder = GetComponent<GameSaveData>();
        if (!holder) holder = gameObject().AddComponent<GameSaveData>();
        saveData = holder;
    }
}

const char* GameSavedDataManager::PrefKey(SaveDataTypes type) {
    switch (type) {
        case SaveDataTypes::configuration:
            return "configurationData";
        default:
            return EnumNames<SaveDataTypes>::names[static_cast<size_t>(type)];
    }
}

void GameSavedDataManager::savePrefData(SaveDataTypes dataToSave) {
    GameSaveData& d = data();
    switch (dataToSave) {
        case SaveDataTypes::areaUnlockData: PrefManager::set_areaUnlockData(SaveJson::ToText(d.areaUnlockData)); break;
        case SaveDataTypes::cropData: PrefManager::set_cropData(SaveJson::ToText(d.cropsSavedData)); break;
        case SaveDataTypes::tutorialData: PrefManager::set_tutorialData(SaveJson::ToText(d.tutorialSavedData)); break;
        case SaveDataTypes::countersData: PrefManager::set_countersData(SaveJson::ToText(d.countersSavedData)); break;
        case SaveDataTypes::storageData: PrefManager::set_storageData(SaveJson::ToText(d.storageSavedData)); break;
        case SaveDataTypes::gameValueData: PrefManager::set_gameValueData(SaveJson::ToText(d.gameValueSavedData)); break;
        case SaveDataTypes::animalData: PrefManager::set_animalData(SaveJson::ToText(d.animalSavedData)); break;
        case SaveDataTypes::upgradeData: PrefManager::set_upgradeData(SaveJson::ToText(d.upgradeSavedData)); break;
        case SaveDataTypes::userData: PrefManager::set_userData(SaveJson::ToText(d.userSavedData)); break;
        case SaveDataTypes::storeSpecialData: PrefManager::set_storeSpecialData(SaveJson::ToText(d.storeSpecialsData)); break;
        case SaveDataTypes::feedArea: PrefManager::set_feedArea(SaveJson::ToText(d.feedSavedData)); break;
        case SaveDataTypes::upgradeUnlock: PrefManager::set_upgradeUnlock(SaveJson::ToText(d.upgradeUnlockData)); break;
        case SaveDataTypes::achievementData: PrefManager::set_achievementData(SaveJson::ToText(d.AchievementData)); break;
        case SaveDataTypes::configuration:
        default:
            break;  // the configuration record lives in memory and on the backend only
    }
}

void GameSavedDataManager::saveLocalData() { PrefManager::set_localData(SaveJson::ToText(data().localGameData)); }

void GameSavedDataManager::StampedSave(SaveDataTypes type) {
    GameSaveData& d = data();
    const engine::DateTime now = TimeDifferenceManager::UtcNow();
    switch (type) {
        case SaveDataTypes::areaUnlockData: d.areaUnlockData.SaveTime = now; break;
        case SaveDataTypes::cropData: d.cropsSavedData.SaveTime = now; break;
        case SaveDataTypes::tutorialData: d.tutorialSavedData.SaveTime = now; break;
        case SaveDataTypes::countersData: d.countersSavedData.SaveTime = now; break;
        case SaveDataTypes::storageData: d.storageSavedData.SaveTime = now; break;
        case SaveDataTypes::gameValueData: d.gameValueSavedData.SaveTime = now; break;
        case SaveDataTypes::animalData: d.animalSavedData.SaveTime = now; break;
        case SaveDataTypes::upgradeData: d.upgradeSavedData.SaveTime = now; break;
        case SaveDataTypes::userData: d.userSavedData.SaveTime = now; break;
        case SaveDataTypes::storeSpecialData: d.storeSpecialsData.SaveTime = now; break;
        case SaveDataTypes::feedArea: d.feedSavedData.SaveTime = now; break;
        case SaveDataTypes::upgradeUnlock: d.upgradeUnlockData.SaveTime = now; break;
        case SaveDataTypes::achievementData: d.AchievementData.SaveTime = now; break;
        case SaveDataTypes::configuration:
        default:
            break;
    }
    savePrefData(type);
}

void GameSavedDataManager::saveAnimalPref() { StampedSave(SaveDataTypes::animalData); }
void GameSavedDataManager::SaveFeedingAreaPref() { StampedSave(SaveDataTypes::feedArea); }
void GameSavedDataManager::SaveTableData() { StampedSave(SaveDataTypes::gameValueData); }
void GameSavedDataManager::saveBuyPrice() { StampedSave(SaveDataTypes::gameValueData); }
void GameSavedDataManager::SaveStorageData() { StampedSave(SaveDataTypes::storageData); }
void GameSavedDataManager::saveStoreSpecials() { StampedSave(SaveDataTypes::storeSpecialData); }
void GameSavedDataManager::resetPuzzleReward() {
    data().countersSavedData.puzzleCount = 0;
    StampedSave(SaveDataTypes::countersData);
}

int GameSavedDataManager::coin() const { return data().currencyXPData.coin; }

void GameSavedDataManager::set_coin(int value) {
    data().currencyXPData.coin += value;
    if (value > 0) {
        if (AchievementManager* a = AchievementManager::Get()) {
            a->ProgressAchievement("Moneybags", value, 0);
        } else {
            Debug::Logf("Achievement progress \"Moneybags\" {} dropped: no achievement manager", value);
        }
    } else if (value < 0) {
        if (MissionManager* m = MissionManager::instance.get()) {
            m->UpdateCoinSpenderMission(-value);
        } else {
            Debug::Logf("Coin-spender mission {} dropped: no mission manager", -value);
        }
        if (AchievementManager* a = AchievementManager::Get()) {
            a->ProgressAchievement("Lavish Spender", -value, 0);
        } else {
            Debug::Logf("Achievement progress \"Lavish Spender\" {} dropped: no achievement manager", -value);
        }
    }
    PrefManager::set_currencyData(SaveJson::ToText(data().currencyXPData));
    RefreshHud();
}

int GameSavedDataManager::gem() const { return data().currencyXPData.gem; }

void GameSavedDataManager::set_gem(int value) {
    data().currencyXPData.gem += value;
    PrefManager::set_currencyData(SaveJson::ToText(data().currencyXPData));
    RefreshHud();
}

void GameSavedDataManager::set_Coin_NoSave(int value) { data().currencyXPData.coin += value; }

void GameSavedDataManager::RefreshHud() {
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
}

void GameSavedDataManager::KeepUnreadable(const char* key, const std::string& text) {
    std::string side = std::string(key) + "_unreadable";
    for (int n = 1; engine::PlayerPrefs::HasKey(side); ++n) side = std::string(key) + "_unreadable" + std::to_string(n);
    engine::PlayerPrefs::SetString(side, text);
    Debug::LogWarningf("Saved record \"{}\" is unreadable; defaults used, the text kept under \"{}\"", key, side);
}

template <class R>
void GameSavedDataManager::LoadOne(const char* key, R& record) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) {
        Debug::Logf("No saved text under \"{}\"; the record stays as it is", key);
        return;
    }
    R loaded;
    ParseRecord(key, text, loaded);
    record = std::move(loaded);
}

void GameSavedDataManager::LoadDeviceRecords() {
    GameSaveData& d = data();
    LoadOne("areaUnlockData", d.areaUnlockData);
    LoadOne("cropData", d.cropsSavedData);
    LoadOne("tutorialData", d.tutorialSavedData);
    LoadOne("currencyData", d.currencyXPData);
    LoadOne("countersData", d.countersSavedData);
    LoadOne("storageData", d.storageSavedData);
    LoadOne("gameValueData", d.gameValueSavedData);
    LoadOne("animalData", d.animalSavedData);
    LoadOne("feedArea", d.feedSavedData);
    LoadOne("upgradeData", d.upgradeSavedData);
    LoadOne("upgradeUnlock", d.upgradeUnlockData);
    LoadOne("userData", d.userSavedData);
    LoadOne("storeSpecialData", d.storeSpecialsData);
    LoadOne("configurationData", d.configurationData);
    LoadOne("localData", d.localGameData);
    LoadOne("achievementData", d.AchievementData);
}
