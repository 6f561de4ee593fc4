#pragma once
// The one place where the player's lasting progress lives while the game runs. Owns the record
// holder; every change goes through a typed accessor and is written whole to the record's
// preference key in one of five forms:
//  stamped save  change, SaveTime = game clock now, savePrefData
//  plain save    change, savePrefData
//  memory only   change; a flusher (or a caller's savePrefData) writes it later
//  local record  change localGameData, saveLocalData
//  backend save  stamped, stored and sent when online (the backend mirror)
// Kept across scene loads; a second manager destroys its own object and the first keeps its
// records. Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/GameSaveData.h"
#include "core/PrefManager.h"
#include "core/SaveDataTypes.h"
#include "core/TutorialID.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Secret.h"
#include "platform/backend/BackendTypes.h"

namespace platform {
class BackendClient;
}

class GameSavedDataManager : public engine::Component {
public:
    // A pending change of the backend coin balance.
    struct CoinCurrencyQueueStruct {
        int amount = 0;
        std::string FuncName;  // "add" or "sub"
    };

    static engine::Ref<GameSavedDataManager> Instance;
    static GameSavedDataManager* Get() { return Instance.get(); }
    // The same, for a caller that needs the manager: when there is none (a scene built without
    // the launch's manager) it says so in one error line per caller (until a manager is made
    // again) and answers null.
    static GameSavedDataManager* Get(const char* caller);

    // The record holder; found or added on this object when the scene sets none.
    engine::Ref<GameSaveData> saveData;
    std::deque<SaveDataTypes> datasavingQueue;
    bool savingQueue = false;
    std::deque<CoinCurrencyQueueStruct> coinCloudQueue;
    bool queuePushed = false;

    GameSaveData& data() const { return *saveData; }

    // Preference key of a record kind ("configurationData" for configuration).
    static const char* PrefKey(SaveDataTypes type);

    // Writes the record of that kind whole under its key; no stamp. configuration and unknown
    // values write nothing.
    void savePrefData(SaveDataTypes dataToSave);
    void saveLocalData();
    // Stamps the record's SaveTime with the game clock, then savePrefData.
    void StampedSave(SaveDataTypes type);

    // Flushers of the memory-only setters.
    void saveAnimalPref();
    void SaveFeedingAreaPref();
    void SaveTableData();
    void saveBuyPrice();
    void SaveStorageData();
    void saveStoreSpecials();
    void resetPuzzleReward();  // puzzleCount = 0 first

    // Balances in coins and gems. The setters add (a negative amount spends, and may take the
    // balance below 0 when a caller spends more than it holds; the sum never passes kMaxBalance
    // either way, so it cannot wrap), write "currencyData" without a stamp and refresh the HUD;
    // coin also reports the change. A balance below 0 read back from a record is brought to 0.
    int coin() const;
    void set_coin(int value);
    int gem() const;
    void set_gem(int value);
    // Adds in memory only: no report, no write, no HUD refresh (prices paid coin by coin).
    void set_Coin_NoSave(int value);

    // Reads every record stored on the device into the holder. An absent or empty text keeps
    // the record as it is; an unreadable one gives the record's defaults, a log line naming the
    // key, and the text kept under "<key>_unreadable".
    void LoadDeviceRecords();

    // Parses one record's stored text into out (out is left as constructed when it fails; the
    // text is then set aside as above).
    // Defined in core/SavedRecordParse.h, which brings the JSON reader.
    template <class R>
    static bool ParseRecord(const char* key, const std::string& text, R& out);

    void Awake() override;

    // Balances and experience read from a record stay within 0 and this; a level within 0 and
    // kMaxLevel.
    static constexpr int kMaxBalance = 2'000'000'000;
    static constexpr int kMaxLevel = 10'000;
    // Brings every balance, the experience and the level read from a record within bounds, with a
    // log line for each value that was out of range.
    void CheckBounds();

private:
    static void KeepUnreadable(const char* key, const std::string& text);
    template <class R>
    void LoadOne(const char* key, R& record);
    void RefreshHud();

    // ===================== typed accessors =====================
    // Getter p(), setter set_p(v). "adds" setters add their argument (a negative one lowers the
    // value, without a bound); the others replace. Each line names its write form.
public:
    using SavedText = std::optional<std::string>;  // empty = null in the record

    // --- experience, profile and the user record ("userData") ---
    int xp() const;
    // Adds value times the experience multiplier (truncated; 0 means none runs), stamped; then
    // sends the new total as "PlayerXp" and refreshes the HUD.
    void set_xp(int value);
    void set_resetXP(int value);  // replaces, stamped; no statistic, no HUD refresh
    int level() const;
    void set_level(int value);  // adds, stamped
    engine::DateTime UserDataSaveTime() const;
    int DailyMissionCount() const;
    void set_DailyMissionCount(int value);  // stamped
    int TasksCount() const;
    void set_TasksCount(int value);  // stamped
    int LeaderboardVersion() const;
    void set_LeaderboardVersion(int value);  // plain
    int seasonPassXp() const;
    void set_seasonPassXp(int value);  // adds, plain
    void SetSeasonPassSavedData(const std::string& key, const std::string& data);  // plain
    SavedText GetSeasonPassSavedData(const std::string& key) const;              // empty when absent
    SavedText SeasonPassData() const;
    void set_SeasonPassData(SavedText value);  // plain
    SavedText SeasonPassClaimedData() const;
    void set_SeasonPassClaimedData(SavedText value);  // plain
    SavedText playerName() const;
    // Memory only (the record keeps it from its next write); sends it as the display name.
    void set_playerName(SavedText value);
    SavedText FarmName() const;
    void set_FarmName(SavedText value);  // plain
    int ProfileImagenumber() const;
    void set_ProfileImagenumber(int value);  // plain
    SavedText LoginDeviceGUID() const;
    void set_LoginDeviceGUID(SavedText value);  // plain
    int FaceBooklogin() const;
    void set_FaceBooklogin(int value);  // plain
    SavedText FacebookAuthKey() const;
    void set_FacebookAuthKey(SavedText value);  // plain
    SavedText RewardedTokenData() const;
    void set_RewardedTokenData(SavedText value);  // plain
    int locationionContinent() const;
    void set_locationionContinent(int value);  // changes nothing
    // Device-only record ("localData").
    int currentBottleCounter() const;
    void set_currentBottleCounter(int value);  // adds, local
    int bottleCounterIndex() const;
    void set_bottleCounterIndex(int value);  // adds, local

    // --- counters and timers ("countersData"); memory only unless marked, callers write the
    // record with savePrefData(countersData). Timer texts are packed date-times, "0" = never. ---
    int DailyReward() const;
    // Day 0 to 6: adds up to day 5; from day 6 back to 0 and adds value to puzzleCount while it
    // is 3 or less.
    void set_DailyReward(int value);
    int puzzleCount() const;
    int freeRewardRVIndex() const;
    void set_freeRewardRVIndex(int value);  // adds
    SavedText DailyDay() const;
    void set_DailyDay(SavedText value);
    SavedText freeRewardTimer() const;
    void set_freeRewardTimer(SavedText value);
    SavedText ChickenBarn1() const;
    void set_ChickenBarn1(SavedText value);
    SavedText ChickenBarn2() const;
    void set_ChickenBarn2(SavedText value);
    SavedText ChickenBarn3() const;
    void set_ChickenBarn3(SavedText value);
    SavedText OstrichBarn1() const;
    void set_OstrichBarn1(SavedText value);
    SavedText OstrichBarn2() const;
    void set_OstrichBarn2(SavedText value);
    SavedText OstrichBarn3() const;
    void set_OstrichBarn3(SavedText value);
    SavedText spinRewardTimer() const;
    void set_spinRewardTimer(SavedText value);
    int spinRewardClaimed() const;
    void set_spinRewardClaimed(int value);
    int PremiumSpins() const;
    void set_PremiumSpins(int value);  // adds, plain
    SavedText dailySpecialCoins() const;
    void set_dailySpecialCoins(SavedText value);
    SavedText dailySpecialGems() const;
    void set_dailySpecialGems(SavedText value);
    // Store specials ("storeSpecialData"); the indices are memory only until saveStoreSpecials.
    SavedText dailySpecialTimer() const;
    void set_dailySpecialTimer(SavedText value);  // stamped
    int dailyCoinIndex() const;  // -1 none
    void set_dailyCoinIndex(int value);
    int dailyUpgradeIndex() const;
    void set_dailyUpgradeIndex(int value);
    int dailyGemIndex() const;
    void set_dailyGemIndex(int value);
    int dailyCoinclaim() const;
    void set_dailyCoinclaim(int value);  // stamped
    int dailyUpgradeclaim() const;
    void set_dailyUpgradeclaim(int value);  // stamped

    // --- game values ("gameValueData") and storage ("storageData"), counts in items ---
    PlayerNames selectedCharacter() const;
    void set_selectedCharacter(PlayerNames value);  // stamped
    int selectedFence() const;
    void set_selectedFence(int value);  // stamped
    int selectedTrain() const;
    void set_selectedTrain(int value);  // stamped
    int selectedTree() const;
    void set_selectedTree(int value);  // stamped
    int selectedInventoryBuildingSkin() const;
    void set_selectedInventoryBuildingSkin(int value);  // stamped
    int ChickenEggsInArea() const;
    void set_ChickenEggsInArea(int value);  // adds, stamped
    // Table stacks: stamped.
    int milkTable() const;
    void set_milkTable(int value);
    int coinTable() const;
    void set_coinTable(int value);
    int coinTable2() const;
    void set_coinTable2(int value);
    int goatMilkTable() const;
    void set_goatMilkTable(int value);
    int cowMilkTable() const;
    void set_cowMilkTable(int value);
    int chickenEggTable() const;
    void set_chickenEggTable(int value);
    int sheepWoolTable() const;
    void set_sheepWoolTable(int value);
    int OstrichEggTable() const;
    void set_OstrichEggTable(int value);
    int CornCropTable() const;
    void set_CornCropTable(int value);
    int WheatCropTable() const;
    void set_WheatCropTable(int value);
    int cabageCropTable() const;
    void set_cabageCropTable(int value);
    int milkDHTable() const;
    void set_milkDHTable(int value);
    // Train tables and orders: memory only until SaveTableData.
    int TrainTable() const;
    void set_TrainTable(int value);
    int trainTableGoat() const;
    void set_trainTableGoat(int value);
    int trainTableCow() const;
    void set_trainTableCow(int value);
    int trainTableChickenEgg() const;
    void set_trainTableChickenEgg(int value);
    int trainTableSheepWool() const;
    void set_trainTableSheepWool(int value);
    int trainTableOstrichEgg() const;
    void set_trainTableOstrichEgg(int value);
    int trainTableDH() const;
    void set_trainTableDH(int value);
    int trainOrder() const;
    void set_trainOrder(int value);
    int trainOrderGoat() const;
    void set_trainOrderGoat(int value);
    int trainOrderCow() const;
    void set_trainOrderCow(int value);
    int trainOrderChickenEgg() const;
    void set_trainOrderChickenEgg(int value);
    int trainOrderSheepWool() const;
    void set_trainOrderSheepWool(int value);
    int trainOrderOstrichEgg() const;
    void set_trainOrderOstrichEgg(int value);
    int trainOrderDH() const;
    void set_trainOrderDH(int value);
    int buyPrice() const;
    void set_buyPrice(int value);  // memory only until saveBuyPrice
    int wheatCropState() const;
    void set_wheatCropState(int value);  // stamped
    int cornCropState() const;
    void set_cornCropState(int value);  // stamped
    int cabageCropState() const;
    void set_cabageCropState(int value);  // stamped
    // Seeds: add, stamped.
    int universalSeed() const;
    void set_universalSeed(int value);
    void assignCornWheat(int wheat, int corn);  // one stamped write for both
    // Stored goods: add, memory only until SaveStorageData.
    int wheatStored() const;
    void set_wheatStored(int value);
    int cornStored() const;
    void set_cornStored(int value);
    int cabbageStored() const;
    void set_cabbageStored(int value);
    int milkStored() const;
    void set_milkStored(int value);
    int goatMilkStored() const;
    void set_goatMilkStored(int value);
    int cowMilkStored() const;
    void set_cowMilkStored(int value);
    int chickenEggStored() const;
    void set_chickenEggStored(int value);
    int sheepWoolStored() const;
    void set_sheepWoolStored(int value);
    int ostrichEggStored() const;
    void set_ostrichEggStored(int value);

    // --- tutorial ("tutorialData") ---
    int tutorialCompleted() const;
    void set_tutorialCompleted(int value);  // stamped
    int NarativeCompleted() const;
    void set_NarativeCompleted(int value);  // stamped
    int TutorialsPlayedCount() const;
    void set_TutorialsPlayedCount(int value);  // plain
    int TaskCounter() const;
    void set_TaskCounter(int value);  // plain
    int ChickenEggTutorialPlayed() const;
    void set_ChickenEggTutorialPlayed(int value);  // plain
    int BarnSkinTutorial() const;
    void set_BarnSkinTutorial(int value);  // plain
    int DatesTutorialPlayed() const;
    void set_DatesTutorialPlayed(int value);  // plain
    int ChickenAreaUnlocked() const;
    void set_ChickenAreaUnlocked(int value);  // plain
    int dustbinTutorial() const;
    void set_dustbinTutorial(int value);  // stamped
    int siloTutorial() const;
    void set_siloTutorial(int value);  // stamped
    // The step flag of id (0 to 18); any other id logs an error and answers 0.
    int getTutorialTask(TutorialID id);
    // Sets the flag of ids 0 to 16; always stamps and writes the record.
    void setTutorialTask(TutorialID id, int value);

    // --- upgrade levels ("upgradeData"): add, stamped, no clamp (0 to 5 is the callers' duty) ---
    int speedUp() const;
    void set_speedUp(int value);
    int capacityUp() const;
    void set_capacityUp(int value);
    int herdingUp() const;
    void set_herdingUp(int value);
    int speedSHelperUp() const;
    void set_speedSHelperUp(int value);
    int capacitySHelperUp() const;
    void set_capacitySHelperUp(int value);
    int speedSHelperUp2() const;
    void set_speedSHelperUp2(int value);
    int capacitySHelperUp2() const;
    void set_capacitySHelperUp2(int value);
    int speedSelling3Helper() const;
    void set_speedSelling3Helper(int value);
    int capacitySelling3Helper() const;
    void set_capacitySelling3Helper(int value);
    int speedCHelperUp() const;
    void set_speedCHelperUp(int value);
    int capacityCHelperUp() const;
    void set_capacityCHelperUp(int value);
    int speedCHelperUp2() const;
    void set_speedCHelperUp2(int value);
    int capacityCHelperUp2() const;
    void set_capacityCHelperUp2(int value);
    int speedCHelperUp3() const;
    void set_speedCHelperUp3(int value);
    int capacityCHelperUp3() const;
    void set_capacityCHelperUp3(int value);
    int speedCHelperUp4() const;
    void set_speedCHelperUp4(int value);
    int capacityCHelperUp4() const;
    void set_capacityCHelperUp4(int value);
    int speedCHelperUp5() const;
    void set_speedCHelperUp5(int value);
    int capacityCHelperUp5() const;
    void set_capacityCHelperUp5(int value);
    int speedTomatoCropHelper() const;
    void set_speedTomatoCropHelper(int value);
    int capacityTomaatoHelper() const;
    void set_capacityTomaatoHelper(int value);
    int speedWheatCropHelper() const;
    void set_speedWheatCropHelper(int value);
    int capacityWheatHelper() const;
    void set_capacityWheatHelper(int value);
    int speedOliveCropHelper() const;
    void set_speedOliveCropHelper(int value);
    int capacityOliveHelper() const;
    void set_capacityOliveHelper(int value);
    int speedHuntingHelper() const;
    void set_speedHuntingHelper(int value);
    int capacityHuntingHelper() const;
    void set_capacityHuntingHelper(int value);
    int speedHHelperUp() const;
    void set_speedHHelperUp(int value);
    int herdingHHelperUp() const;
    void set_herdingHHelperUp(int value);
    int speedGHelperUp() const;
    void set_speedGHelperUp(int value);
    int herdingGHelperUp() const;
    void set_herdingGHelperUp(int value);
    int speedDhHelperUp() const;
    void set_speedDhHelperUp(int value);
    int herdingDhHelperUp() const;
    void set_herdingDhHelperUp(int value);
    int speedCowHelperUp() const;
    void set_speedCowHelperUp(int value);
    int herdingCowHelperUp() const;
    void set_herdingCowHelperUp(int value);
    int speedSheepHelperUp() const;
    void set_speedSheepHelperUp(int value);
    int herdingSheepHelperUp() const;
    void set_herdingSheepHelperUp(int value);
    int speedChickenHelperUp() const;
    void set_speedChickenHelperUp(int value);
    int capacityChickenHelperUp() const;
    void set_capacityChickenHelperUp(int value);
    int speedOstrichHelperUp() const;
    void set_speedOstrichHelperUp(int value);
    int capacityOstrichHelperUp() const;
    void set_capacityOstrichHelperUp(int value);
    // Per character. A getter of a character never upgraded adds {0, 0, 0} in memory. The
    // setters add with a ceiling of 5 and no floor, stamped.
    int GetPlayerSpeedUpgradeStatus(PlayerNames player);
    int GetPlayerStackingUpgradeStatus(PlayerNames player);
    int GetPlayerHerdingUpgradeStatus(PlayerNames player);
    void SetPlayerSpeedUpgradeStatus(PlayerNames player, int quantity);
    void SetPlayerStackingUpgradeStatus(PlayerNames player, int quantity);
    void SetPlayerHerdingUpgradeStatus(PlayerNames player, int quantity);
    // Unlocks ("upgradeUnlock"): 1 unlocked, hired or owned. The getter of an id never set adds 0
    // in memory.
    void setUpgradeUnlockStatue(UpgradeID id);  // stamped
    int getUpgradeUnlockStatue(UpgradeID id);

    // --- map areas, animals, feed areas, crop entries. A getter of a missing key adds the
    // default entry in memory only; the record's next write stores it. ---
    void setAreaUnlockStatue(mapArea area);  // {1, 0}, stamped
    int GetAreaUnlockStatus(mapArea area);
    int GetAreaPricePaidStatus(mapArea area);  // coins
    // Keeps the lock status, stores the coins paid, stamps, then saveCloudData: the device copy is
    // always written, the backend copy only while online.
    void setAreaPricePaidStatus(mapArea area, int amountPaid);
    // fed: 1 fed, 0 hungry. Stamped with savePref, memory only without (until saveAnimalPref).
    void setAnimalState(int index, int fed, AnimalType type, bool savePref);
    int getAnimalState(int index, AnimalType type);  // a new animal counts as fed (1)
    // Stamped with savePref, memory only without (until SaveFeedingAreaPref).
    void setfeedArea(int areaIndex, int feedCount, bool savePref);
    int getFeedArea(int areaIndex);
    void setCropdata(int cropIndex, int groupIndex, int stage, int stackCount, SavedText timer);  // stamped
    cropData getCropData(int cropIndex, int groupIndex);  // a copy of the entry

    // --- customisation (userData.customizations): replace, plain ---
    int HadiSkin() const;
    void set_HadiSkin(int value);
    int HindSkin() const;
    void set_HindSkin(int value);
    int AmirSkin() const;
    void set_AmirSkin(int value);
    int CamelSkin() const;
    void set_CamelSkin(int value);
    int GoatSkin() const;
    void set_GoatSkin(int value);
    int ChickenSkin() const;
    void set_ChickenSkin(int value);
    int CowSkin() const;
    void set_CowSkin(int value);
    int dhCamelSkin() const;
    void set_dhCamelSkin(int value);
    int ostrichSkin() const;
    void set_ostrichSkin(int value);
    int CamelAccessory() const;
    void set_CamelAccessory(int value);
    int ProfileFrame() const;
    void set_ProfileFrame(int value);
    int BarnBuildingSkin() const;
    void set_BarnBuildingSkin(int value);
    // Booster multipliers, 0 while none of that kind runs.
    float CropMultiplier() const;
    void set_CropMultiplier(float value);  // logs the old and the new value
    float AnimalYieldMultiplier() const;
    void set_AnimalYieldMultiplier(float value);
    float XpMultiplier() const;
    void set_XpMultiplier(float value);
    // The started boosters; the list shares ownership with the booster's owner. A kind is the
    // booster's class. Adding an object already listed first drops every booster of its kind.
    void AddBooster(std::shared_ptr<Booster> booster);  // plain
    // Drops every listed booster of the given one's kind; writes the user record only with save.
    void RemoveBooster(const Booster& booster, bool save);

    // --- profile sends and the single-record save of the backend mirror (see the block below) ---
    // Sends the "PlayerXp" statistic (experience).
    void UpdateLeaderboard(int xp);
    // Sends the display name.
    void saveName(const std::string& name);
    // Writes the record to the device, then sends it while online.
    void saveCloudData(SaveDataTypes dataTosave);

private:
    // The write forms: every setter is one of these.
    template <class T, class U>
    void StampedSet(T& field, U&& value, SaveDataTypes record) {
        field = std::forward<U>(value);
        StampedSave(record);
    }
    template <class T, class U>
    void PlainSet(T& field, U&& value, SaveDataTypes record) {
        field = std::forward<U>(value);
        savePrefData(record);
    }
    template <class T, class U>
    static void MemorySet(T& field, U&& value) {
        field = std::forward<U>(value);
    }
    template <class T, class U>
    void LocalSet(T& field, U&& value) {
        field = std::forward<U>(value);
        saveLocalData();
    }
    userData& user() const { return data().userSavedData; }
    PlayerCustomization& custom() const { return data().userSavedData.customizations; }
    GameCountersData& counters() const { return data().countersSavedData; }
    StoreSpecialsData& specials() const { return data().storeSpecialsData; }
    GameValueData& values() const { return data().gameValueSavedData; }
    StorageData& storage() const { return data().storageSavedData; }
    TutorialData& tutorial() const { return data().tutorialSavedData; }
    UpgradeData& upgrades() const { return data().upgradeSavedData; }
    PlayerUpgradesdata& PlayerLevels(PlayerNames player);
    void SetPlayerLevel(PlayerNames player, int PlayerUpgradesdata::*level, int quantity);
    AreaData& Area(mapArea area);
    AnimalData& Animal(int index, AnimalType type);
    FeedAreaData& Feed(int areaIndex);
    cropData& Crop(int cropIndex, int groupIndex);
    // ===================== backend mirror, sign-in merge and currency queue =====================
    // GameSavedDataManagerBackend.cpp, GameSavedDataManagerCurrency.cpp. Every send tests the
    // device's reachability first and goes to the backend client the platform installed
    // (BackendFacilities::installedClient; without one nothing is sent); answers arrive on the
    // main thread.
public:
    using UserDataMap = std::map<std::string, platform::UserDataRecord>;
    using Balances = std::map<std::string, int>;  // currency code -> balance

    // Records 0, 3, 5, 4, 9, 2, 7, 8, 11, 13 in one request, then UpdateVC. Only while online and
    // no batch is in flight; otherwise nothing (a request is dropped, not queued).
    void SaveAllDataToCloud();
    // Sends the queued records as one request; its answer, whatever the reachability by then,
    // ends the batch.
    void updateSavingQueue();
    // The sign-in merge: per record the newer of the backend and device copies (equal stamps keep
    // the device), else the defaults. An empty or unreadable text counts as absent. nullopt: no
    // result at all.
    void loadData_Func(const std::optional<UserDataMap>& result);
    // The sign-in currency load: the backend "CN" follows the device coins through the queue; on
    // a device without "currencyData" the device takes the backend balances (memory only).
    void loadVirtualCurrency(const std::optional<Balances>& balances);
    // After the merge and the currency load: when the device kept a copy of a batch record newer
    // than the backend's (or the backend had none), or the backend gems differ, the batch goes out
    // at once, so progress made offline reaches the backend without waiting for the next purchase.
    void SendWhatTheBackendLacks();
    // The account reset: blanks and deletes every record and preference, fresh records, resets the
    // play statistics, hides the banner, hands auth and authToken (never logged) to the sign-in
    // service, reloads the launch scene.
    void ResetData(int auth, const engine::Secret& authToken);

    // Currency reconciliation after a batch: fetches the backend balances and sends the
    // differences of "CN" and "GM" to the device balances, which never change here.
    void UpdateVC();
    void OnGettingVirtualCurrency(const Balances& inventory);
    // One direct request, not queued; answers are ignored.
    void AddUpdateVC(const std::string& vcName, int amount);
    void SubtractUpdateVC(const std::string& vcName, int amount);
    // Records one change of a backend balance: 0 does nothing; stamps the currency record
    // (subtractVirtualData also writes it); "CN" goes through the ordered queue, any other code
    // straight to the backend.
    void addVirtualData(const std::string& virtualName, int amount);
    void subtractVirtualData(const std::string& virtualName, int amount);
    // The coin queue: one request at a time for its head, resent after a refusal (pause 1 s,
    // doubling up to 60 s; none while offline) until accepted.
    void UpdateQueue();
    void virtualSuccess(const platform::ModifyCurrencyResult& result);
    void OnAddCoinFail(const platform::BackendError& error);

    // Seconds before the next resend of a refused coin change.
    double coinResendDelay() const { return coin_resend_delay_; }

private:
    platform::BackendClient* BackendOrSay(const char* what);
    static const char* Unsent();
    template <class R>
    int MergeRecord(const char* name, const std::string& deviceText, const UserDataMap* result, R& record);
    engine::Routine ResendHeadLater(double delaySeconds);

    double coin_resend_delay_ = 1.0;
    bool coin_resend_waiting_ = false;
    bool backend_behind_ = false;  // set by the sign-in merge, see SendWhatTheBackendLacks
};
