#pragma once
// Static facade over the device preference store: every key the game reads and writes outside
// the save records' own logic, with its type and default, so no caller spells a key. Writes go
// to the store at once; nothing is cached here.
//
// Property p is read with p() and written with set_p(v). Setters marked "adds" store the
// argument plus the stored value (a negative argument lowers it, 0 changes nothing); the others
// store the argument.
#include <string>

class PrefManager {
public:
    // --- save records: the JSON text of one whole record each (empty when absent) ---
    static std::string areaUnlockData();
    static void set_areaUnlockData(const std::string& json);
    static std::string cropData();
    static void set_cropData(const std::string& json);
    static std::string tutorialData();
    static void set_tutorialData(const std::string& json);
    static std::string countersData();
    static void set_countersData(const std::string& json);
    static std::string storageData();
    static void set_storageData(const std::string& json);
    static std::string gameValueData();
    static void set_gameValueData(const std::string& json);
    static std::string animalData();
    static void set_animalData(const std::string& json);
    static std::string upgradeData();
    static void set_upgradeData(const std::string& json);
    static std::string userData();
    static void set_userData(const std::string& json);
    static std::string storeSpecialData();
    static void set_storeSpecialData(const std::string& json);
    static std::string feedArea();
    static void set_feedArea(const std::string& json);
    static std::string upgradeUnlock();
    static void set_upgradeUnlock(const std::string& json);
    static std::string configurationData();
    static void set_configurationData(const std::string& json);
    static std::string achievementData();
    static void set_achievementData(const std::string& json);
    static std::string currencyData();
    static void set_currencyData(const std::string& json);
    static std::string localData();
    static void set_localData(const std::string& json);

    // --- settings and language ---
    // 1 on, 0 off; default 1.
    static int music();
    static void set_music(int value);
    static int sound();
    static void set_sound(int value);
    // Haptics on while above 0; default 1.
    static int vibrat();
    static void set_vibrat(int value);
    // 0 English, 1 Arabic. While unset, 0 when the device's system language
    // (LocalizationSettings::systemLanguage) is English, else 1.
    static int selectedLanguage();
    static void set_selectedLanguage(int value);

    // --- daily missions and counters ---
    static std::string MissionsData();
    static void set_MissionsData(const std::string& json);
    static int MissionDay();  // day of the month the stored missions were made
    static void set_MissionDay(int day);
    static int MissionCompleteCount();
    static void set_MissionCompleteCount(int add);  // adds
    static int OrderCompleteCount();
    static void set_OrderCompleteCount(int add);  // adds

    // --- gameplay state of other subsystems ---
    static int StakesInHuntingArea();
    static void set_StakesInHuntingArea(int add);  // adds
    static int TomatoInfields();
    static void set_TomatoInfields(int add);  // adds
    static int CornCropsGrown();
    static void set_CornCropsGrown(int add);  // adds
    static int CornTroughFilled();
    static void set_CornTroughFilled(int value);
    static int ChickenTroughFilled();
    static void set_ChickenTroughFilled(int value);
    static int AdsPlayedCount();
    static void set_AdsPlayedCount(int add);  // adds
    static int Income1xtmp();
    static void set_Income1xtmp(int value);
    static int SalesHelper1TempHired();
    static void set_SalesHelper1TempHired(int value);
    static int SalesHelper2TempHired();
    static void set_SalesHelper2TempHired(int value);
    static int SalesHelper3TempHired();
    static void set_SalesHelper3TempHired(int value);
    static std::string gameCloseTime();
    static void set_gameCloseTime(const std::string& text);
    static std::string milkingAnimalStateData();
    static void set_milkingAnimalStateData(const std::string& json);

    // Empties the sixteen record keys and "MissionsData" (an account switch); settings stay.
    static void ResetData();
    // Wipes every preference, the secure store's sign-in secrets included.
    static void DeleteAll();

private:
    static int GetInt(const char* key, int fallback);
    static void SetInt(const char* key, int value);
    static void AddInt(const char* key, int add, int fallback = 0);
    static std::string GetString(const char* key);
    static void SetString(const char* key, const std::string& value);
};
