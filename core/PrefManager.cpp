#include "core/PrefManager.h"

#include "core/LocalizationSettings.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"

using engine::PlayerPrefs;

int PrefManager::GetInt(const char* key, int fallback) {
    return PlayerPrefs::GetInt(key, fallback);
}
void PrefManager::SetInt(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
}
void PrefManager::AddInt(const char* key, int add, int fallback) {
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, fallback) + add);
}
std::string PrefManager::GetString(const char* key) {
    return PlayerPrefs::GetString(key, "");
}
void PrefManager::SetString(const char* key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

std::string PrefManager::areaUnlockData() {
    return GetString("areaUnlockData");
}
void PrefManager::set_areaUnlockData(const std::string& json) {
    SetString("areaUnlockData", json);
}
std::string PrefManager::cropData() {
    return GetString("cropData");
}
void PrefManager::set_cropData(const std::string& json) {
    SetString("cropData", json);
}
std::string PrefManager::tutorialData() {
    return GetString("tutorialData");
}
void PrefManager::set_tutorialData(const std::string& json) {
    SetString("tutorialData", json);
}
std::string PrefManager::countersData() {
    return GetString("countersData");
}
void PrefManager::set_countersData(const std::string& json) {
    SetString("countersData", json);
}
std::string PrefManager::storageData() {
    return GetString("storageData");
}
void PrefManager::set_storageData(const std::string& json) {
    SetString("storageData", json);
}
std::string PrefManager::gameValueData() {
    return GetString("gameValueData");
}
void PrefManager::set_gameValueData(const std::string& json) {
    SetString("gameValueData", json);
}
std::string PrefManager::animalData() {
    return GetString("animalData");
}
void PrefManager::set_animalData(const std::string& json) {
    SetString("animalData", json);
}
std::string PrefManager::upgradeData() {
    return GetString("upgradeData");
}
void PrefManager::set_upgradeData(const std::string& json) {
    SetString("upgradeData", json);
}
std::string PrefManager::userData() {
    return GetString("userData");
}
void PrefManager::set_userData(const std::string& json) {
    SetString("userData", json);
}
std::string PrefManager::storeSpecialData() {
    return GetString("storeSpecialData");
}
void PrefManager::set_storeSpecialData(const std::string& json) {
    SetString("storeSpecialData", json);
}
std::string PrefManager::feedArea() {
    return GetString("feedArea");
}
void PrefManager::set_feedArea(const std::string& json) {
    SetString("feedArea", json);
}
std::string PrefManager::upgradeUnlock() {
    return GetString("upgradeUnlock");
}
void PrefManager::set_upgradeUnlock(const std::string& json) {
    SetString("upgradeUnlock", json);
}
std::string PrefManager::configurationData() {
    return GetString("configurationData");
}
void PrefManager::set_configurationData(const std::string& json) {
    SetString("configurationData", json);
}
std::string PrefManager::achievementData() {
    return GetString("achievementData");
}
void PrefManager::set_achievementData(const std::string& json) {
    SetString("achievementData", json);
}
std::string PrefManager::currencyData() {
    return GetString("currencyData");
}
void PrefManager::set_currencyData(const std::string& json) {
    SetString("currencyData", json);
}
std::string PrefManager::localData() {
    return GetString("localData");
}
void PrefManager::set_localData(const std::string& json) {
    SetString("localData", json);
}

int PrefManager::music() {
    return GetInt("music", 1);
}
void PrefManager::set_music(int value) {
    SetInt("music", value);
}
int PrefManager::sound() {
    return GetInt("sound", 1);
}
void PrefManager::set_sound(int value) {
    SetInt("sound", value);
}
int PrefManager::vibrat() {
    return GetInt("vibrat", 1);
}
void PrefManager::set_vibrat(int value) {
    SetInt("vibrat", value);
}
std::string PrefManager::MissionsData() {
    return GetString("MissionsData");
}
void PrefManager::set_MissionsData(const std::string& text) {
    SetString("MissionsData", text);
}
int PrefManager::MissionDay() {
    return GetInt("MissionDay", 0);
}
void PrefManager::set_MissionDay(int value) {
    SetInt("MissionDay", value);
}
int PrefManager::MissionCompleteCount() {
    return GetInt("MissionCompleteCount", 0);
}
void PrefManager::set_MissionCompleteCount(int add) {
    AddInt("MissionCompleteCount", add, 0);
}
int PrefManager::OrderCompleteCount() {
    return GetInt("OrderCompleteCount", 0);
}
void PrefManager::set_OrderCompleteCount(int add) {
    AddInt("OrderCompleteCount", add, 0);
}
int PrefManager::StakesInHuntingArea() {
    return GetInt("StakesInHuntingArea", 0);
}
void PrefManager::set_StakesInHuntingArea(int add) {
    AddInt("StakesInHuntingArea", add, 0);
}
int PrefManager::TomatoInfields() {
    return GetInt("TomatoInfields", 0);
}
void PrefManager::set_TomatoInfields(int add) {
    AddInt("TomatoInfields", add, 0);
}
int PrefManager::CornCropsGrown() {
    return GetInt("CornCropsGrown", 0);
}
void PrefManager::set_CornCropsGrown(int add) {
    AddInt("CornCropsGrown", add, 0);
}
int PrefManager::CornTroughFilled() {
    return GetInt("CornTroughFilled", 0);
}
void PrefManager::set_CornTroughFilled(int value) {
    SetInt("CornTroughFilled", value);
}
int PrefManager::ChickenTroughFilled() {
    return GetInt("ChickenTroughFilled", 0);
}
void PrefManager::set_ChickenTroughFilled(int value) {
    SetInt("ChickenTroughFilled", value);
}
int PrefManager::AdsPlayedCount() {
    return GetInt("AdsPlayedCount", 0);
}
void PrefManager::set_AdsPlayedCount(int add) {
    AddInt("AdsPlayedCount", add, 0);
}
int PrefManager::Income1xtmp() {
    return GetInt("Income1xtmp", 0);
}
void PrefManager::set_Income1xtmp(int value) {
    SetInt("Income1xtmp", value);
}
int PrefManager::SalesHelper1TempHired() {
    return GetInt("SalesHelper1TempHired", 0);
}
void PrefManager::set_SalesHelper1TempHired(int value) {
    SetInt("SalesHelper1TempHired", value);
}
int PrefManager::SalesHelper2TempHired() {
    return GetInt("SalesHelper2TempHired", 0);
}
void PrefManager::set_SalesHelper2TempHired(int value) {
    SetInt("SalesHelper2TempHired", value);
}
int PrefManager::SalesHelper3TempHired() {
    return GetInt("SalesHelper3TempHired", 0);
}
void PrefManager::set_SalesHelper3TempHired(int value) {
    SetInt("SalesHelper3TempHired", value);
}
std::string PrefManager::gameCloseTime() {
    return GetString("gameCloseTime");
}
void PrefManager::set_gameCloseTime(const std::string& text) {
    SetString("gameCloseTime", text);
}
std::string PrefManager::milkingAnimalStateData() {
    return GetString("milkingAnimalStateData");
}
void PrefManager::set_milkingAnimalStateData(const std::string& text) {
    SetString("milkingAnimalStateData", text);
}

int PrefManager::selectedLanguage() {
    if (PlayerPrefs::HasKey("selectedLanguage")) return GetInt("selectedLanguage", 0);
    // The device's language is the fact the localization keeps (English outside a world).
    const std::string language =
        engine::World::current() ? LocalizationSettings::Get().systemLanguage : "English";
    return language == "English" ? 0 : 1;
}
void PrefManager::set_selectedLanguage(int value) {
    SetInt("selectedLanguage", value);
}

void PrefManager::ResetData() {
    for (const char* key :
         {"animalData", "areaUnlockData", "countersData", "cropData", "currencyData", "gameValueData",
          "localData", "storageData", "storeSpecialData", "tutorialData", "upgradeData", "userData",
          "feedArea", "upgradeUnlock", "configurationData", "achievementData", "MissionsData"})
        SetString(key, "");
}

void PrefManager::DeleteAll() {
    PlayerPrefs::DeleteAll();
}
