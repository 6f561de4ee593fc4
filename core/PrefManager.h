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
    // Whether a language was saved (the device's language only fills in the default).
    static bool selectedLanguageSaved();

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

    // --- older keys: no game operation reads them any more; kept with their keys and defaults ---
    // Rolls into "puzzleCount": adds while below 6, else adds 1 to puzzleCount and stores 0.
    static int DailyReward();
    static void set_DailyReward(int add);
    // Adds while below 4, else does nothing.
    static int puzzleCount();
    static void set_puzzleCount(int add);
    static void resetPuzzleReward();
    static int freeRewardRVIndex();
    static void set_freeRewardRVIndex(int add);  // adds
    static std::string DailyDay();               // default "0"
    static void set_DailyDay(const std::string& text);
    static std::string freeRewardTimer();  // default "0"
    static void set_freeRewardTimer(const std::string& text);
    static int xp();
    static void set_xp(int add);  // adds
    static void resetXP();
    static int level();            // default 1
    static void set_level(int add);  // adds
    static int currentBottleCounter();
    static void set_currentBottleCounter(int add);  // adds
    static int bottleCounterIndex();
    static void set_bottleCounterIndex(int add);  // adds
    static int buyPrice();  // default -1
    static void set_buyPrice(int value);
    static int selectedFence();
    static void set_selectedFence(int value);
    static int selectedTrain();
    static void set_selectedTrain(int value);
    static int selectedTree();
    static void set_selectedTree(int value);
    static int milkTable();
    static void set_milkTable(int value);
    static int coinTable();
    static void set_coinTable(int value);
    static int TrainTable();
    static void set_TrainTable(int value);
    static int trainOrder();  // default 2
    static void set_trainOrder(int value);
    static int wheatSeed();  // default 6
    static void set_wheatSeed(int add);  // adds
    static int cornSeed();
    static void set_cornSeed(int add);  // adds
    static int milkStored();
    static void set_milkStored(int add);  // adds
    static int speedSHelperUpgradeLevel();
    static void set_speedSHelperUpgradeLevel(int add);  // adds
    static int capacitySHelperUpgradeLevel();
    static void set_capacitySHelperUpgradeLevel(int add);  // adds
    static int speedCHelperUpgradeLevel();
    static void set_speedCHelperUpgradeLevel(int add);  // adds
    static int capacityCHelperUpgradeLevel();
    static void set_capacityCHelperUpgradeLevel(int add);  // adds
    static int speedHHelperUpgradeLevel();
    static void set_speedHHelperUpgradeLevel(int add);  // adds
    static int herdingHHelperUpgradeLevel();
    static void set_herdingHHelperUpgradeLevel(int add);  // adds
    static int tutorialCompleted();
    static void set_tutorialCompleted(int value);
    static int dustbinTutorial();
    static void set_dustbinTutorial(int value);
    static int speedUpgradeLevel();
    static void set_speedUpgradeLevel(int add);  // adds
    static int capacityUpgradeLevel();
    static void set_capacityUpgradeLevel(int add);  // adds
    static int herdingUpgradeLevel();
    static void set_herdingUpgradeLevel(int add);  // adds
    static std::string playerName();
    static void set_playerName(const std::string& text);
    static int locationContinent();  // default -1
    static void set_locationContinent(int value);
    static std::string dailySpecialTimer();  // default "0"
    static void set_dailySpecialTimer(const std::string& text);
    static int dailyCoinIndex();  // default -1
    static void set_dailyCoinIndex(int value);
    static int dailyUpgradeIndex();  // default -1
    static void set_dailyUpgradeIndex(int value);
    static int dailyGemIndex();  // default -1
    static void set_dailyGemIndex(int value);
    static int dailyCoinclaim();
    static void set_dailyCoinclaim(int value);
    static int dailyUpgradeclaim();
    static void set_dailyUpgradeclaim(int value);
    static int SetOldUser();  // key "Olduser"
    static void set_SetOldUser(int value);
    static int firstOpen();
    static void set_firstOpen(int ignored);  // always stores 1
    static int coin();  // read-only
    static int gem();   // read-only
    static std::string saleHelper1HireTime();
    static void set_saleHelper1HireTime(const std::string& text);
    static std::string saleHelper2HireTime();
    static void set_saleHelper2HireTime(const std::string& text);
    static int AdsPlayedPrice();
    static void set_AdsPlayedPrice(int add);  // adds
    static std::string TasksData();
    static void set_TasksData(const std::string& text);
    // Key families: a prefix and decimal indices ("cropState3", "GrowTimer2G1").
    static int getCropState(int crop);                       // "cropState<crop>", default 0
    static int getCropHarvestAmount(int crop);               // "cropHarvest<crop>", default 6
    static int getCropGrowTimer(int crop, int group);        // "GrowTimer<crop>G<group>", default 6
    static int getCamelState(int index);                     // "camelState<index>", default 1
    static int getfeedingAreaState(int area);                // "feedArea<area>", default 0
    static void setfeedingAreaState(int area, int value);    // sets

    // Empties the sixteen record keys and "MissionsData" (an account switch); settings stay.
    static void ResetData();
    // Wipes every preference, the secure store's sign-in secrets included.
    static void DeleteAll();

private:
    static int GetInt(const char* key, int fallback);
    // An older key's integer: a key holding text where a number is kept reads the default, logged.
    static int OldInt(const std::string& key, int fallback);
    static void OldAdd(const std::string& key, int add, int fallback = 0);
    static std::string OldText(const char* key, const char* fallback);
    static void SetInt(const char* key, int value);
    static void AddInt(const char* key, int add, int fallback = 0);
    static std::string GetString(const char* key);
    static void SetString(const char* key, const std::string& value);
};
