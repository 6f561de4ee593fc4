/*
 * Maps named properties to keys of the preference store, going through a few private helpers that
 * fix how a value is read, replaced or added to. Newer integer keys are read with GetInt, older
 * ones with OldInt, which first checks that the key does not hold text. Defaults live in the
 * getters and are not written to the store by reading, so an adding setter must repeat its
 * getter's default to start from the same number. ResetData and DeleteAll work across properties:
 * the first empties a fixed list of text keys, the second clears the whole store.
 */
#include "core/PrefManager.h"

#include "core/LocalizationSettings.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"

using engine::PlayerPrefs;

// Reads without the text check that OldInt makes; the properties of the older section use OldInt
// instead.
int PrefManager::GetInt(const char* key, int fallback) {
    return PlayerPrefs::GetInt(key, fallback);
}
void PrefManager::SetInt(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
}
// Read, add, write: an absent key counts as the fallback, so with fallback 0 and add 3 the first
// call stores 3 and a second one 6. The sum is not clamped.
void PrefManager::AddInt(const char* key, int add, int fallback) {
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, fallback) + add);
}
std::string PrefManager::GetString(const char* key) {
    return PlayerPrefs::GetString(key, "");
}
void PrefManager::SetString(const char* key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

// The record accessors from here to localData pass the JSON through as plain text; nothing is
// parsed or validated at this level. Each key is spelled in the getter, in the setter and again in
// ResetData, and the three spellings must agree or a record would survive a reset.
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
// This key is also the prefix of the per-area integers of getfeedingAreaState. They do not
// collide, because those keys always have an index appended, as in "feedArea0".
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

// The default of 1 means a fresh install starts switched on; a 0 is seen only after someone has
// stored it. The same holds for sound and vibrat.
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
// Not one of the records above, yet ResetData empties it along with them. MissionDay and
// MissionCompleteCount are left as they are by that call.
std::string PrefManager::MissionsData() {
    return GetString("MissionsData");
}
void PrefManager::set_MissionsData(const std::string& text) {
    SetString("MissionsData", text);
}
int PrefManager::MissionDay() {
    return GetInt("MissionDay", 0);
}
// Replaces the stored day, unlike the two completion counters that follow.
void PrefManager::set_MissionDay(int value) {
    SetInt("MissionDay", value);
}
int PrefManager::MissionCompleteCount() {
    return GetInt("MissionCompleteCount", 0);
}
// Takes the increase, not the new total: with 2 stored, passing 1 gives 3, while passing the
// intended total 3 would give 5.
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
// Adds as well, so a decrease is passed as a negative number: 5 stored and -2 passed leaves 3.
// Nothing stops the count from going below 0.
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
// Stores the value as given, although the neighbouring CornCropsGrown adds. Calling it twice with
// the same value therefore leaves the same result.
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
// A running count: each call builds on what earlier sessions stored, since the sum is kept in the
// preferences and not in memory.
void PrefManager::set_AdsPlayedCount(int add) {
    AddInt("AdsPlayedCount", add, 0);
}
int PrefManager::Income1xtmp() {
    return GetInt("Income1xtmp", 0);
}
// This setter and the three SalesHelper ones below replace the value, so passing 0 brings the
// property back to what an absent key reads as.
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
// Handed over as text in whatever form the caller wrote it; the format is a matter between the
// writer and the reader.
std::string PrefManager::gameCloseTime() {
    return GetString("gameCloseTime");
}
void PrefManager::set_gameCloseTime(const std::string& text) {
    SetString("gameCloseTime", text);
}
std::string PrefManager::milkingAnimalStateData() {
    return GetString("milkingAnimalStateData");
}
// Although it carries state data, this key is outside the ResetData list and keeps its text
// through that call.
void PrefManager::set_milkingAnimalStateData(const std::string& text) {
    SetString("milkingAnimalStateData", text);
}

// A saved choice wins over the device. The HasKey test comes first because a fallback passed to
// GetInt could not tell whether the device must be asked. The derived value is not saved, so until
// a choice is stored the result follows the device's language.
int PrefManager::selectedLanguage() {
    if (PlayerPrefs::HasKey("selectedLanguage")) return GetInt("selectedLanguage", 0);
    // The device's language is the fact the localization keeps (English outside a world).
    const std::string language =
        engine::World::current() ? LocalizationSettings::Get().systemLanguage : "English";
    // Every language other than English maps to 1: "French" gives 1 just as "Arabic" does. The
    // comparison is exact, including case.
    return language == "English" ? 0 : 1;
}
// Lets a caller tell a stored choice from the derived default, which selectedLanguage alone cannot
// show, since both come back as 0 or 1.
bool PrefManager::selectedLanguageSaved() {
    return PlayerPrefs::HasKey("selectedLanguage");
}
void PrefManager::set_selectedLanguage(int value) {
    SetInt("selectedLanguage", value);
}

// --- older keys ---

int PrefManager::OldInt(const std::string& key, int fallback) {
    // The check runs before the numeric read, and the stored text is left untouched, so the error
    // is logged again on each read until the key is written as a number.
    if (PlayerPrefs::HoldsText(key)) {
        engine::Debug::LogError("PrefManager: \"" + key + "\" holds text where a number is kept; read as " +
                                std::to_string(fallback));
        return fallback;
    }
    return PlayerPrefs::GetInt(key, fallback);
}
// Goes through OldInt, so a key holding text counts as the fallback and the sum is then written as
// a number. With fallback 6 and add 2, such a key is set to 8.
void PrefManager::OldAdd(const std::string& key, int add, int fallback) {
    PlayerPrefs::SetInt(key, OldInt(key, fallback) + add);
}
// Unlike GetString, it lets the property choose its default; some of the older text keys start as
// "0".
std::string PrefManager::OldText(const char* key, const char* fallback) {
    return PlayerPrefs::GetString(key, fallback);
}

int PrefManager::DailyReward() {
    return OldInt("DailyReward", 0);
}
// The limit is tested on the stored value, not on the sum. Adding 1 each time goes 0, 1, up to 6;
// the seventh call finds 6, ignores its argument, raises puzzleCount and starts again at 0.
void PrefManager::set_DailyReward(int add) {
    const int stored = DailyReward();
    if (stored < 6) {
        SetInt("DailyReward", stored + add);
        return;
    }
    // Adds directly instead of calling set_puzzleCount, so the below-4 condition of that setter
    // plays no part here.
    OldAdd("puzzleCount", 1);
    SetInt("DailyReward", 0);
}
int PrefManager::puzzleCount() {
    return OldInt("puzzleCount", 0);
}
// Again the stored value decides: 3 plus 1 gives 4, after which further calls change nothing,
// negative arguments included. resetPuzzleReward is the way back to 0.
void PrefManager::set_puzzleCount(int add) {
    const int stored = puzzleCount();
    if (stored < 4) SetInt("puzzleCount", stored + add);
}
// Writes 0 outright, because set_puzzleCount could not lower the count once it has reached 4.
void PrefManager::resetPuzzleReward() {
    SetInt("puzzleCount", 0);
}
// An absolute write is needed since set_xp only adds. The level is stored under its own key and is
// not touched.
void PrefManager::resetXP() {
    SetInt("xp", 0);
}

int PrefManager::freeRewardRVIndex() {
    return OldInt("freeRewardRVIndex", 0);
}
void PrefManager::set_freeRewardRVIndex(int add) {
    OldAdd("freeRewardRVIndex", add, 0);
}

int PrefManager::xp() {
    return OldInt("xp", 0);
}
// Adding experience has no effect on level here; a caller that wants a level-up must call
// set_level itself.
void PrefManager::set_xp(int add) {
    OldAdd("xp", add, 0);
}

int PrefManager::level() {
    return OldInt("level", 1);
}
// The fallback 1 matches the getter, so on a fresh store set_level(1) gives 2. With the fallback
// left at 0 it would store 1 and the first level-up would be lost.
void PrefManager::set_level(int add) {
    OldAdd("level", add, 1);
}

int PrefManager::currentBottleCounter() {
    return OldInt("currentBottleCounter", 0);
}
void PrefManager::set_currentBottleCounter(int add) {
    OldAdd("currentBottleCounter", add, 0);
}

int PrefManager::bottleCounterIndex() {
    return OldInt("bottleCounterIndex", 0);
}
// Independent of currentBottleCounter: changing one does not reset or advance the other.
void PrefManager::set_bottleCounterIndex(int add) {
    OldAdd("bottleCounterIndex", add, 0);
}

int PrefManager::wheatSeed() {
    return OldInt("wheatSeed", 6);
}
// The starting stock of 6 has to be repeated here: using one seed on a fresh store, passed as -1,
// stores 5. If the two defaults differed, the first change would make the stock jump.
void PrefManager::set_wheatSeed(int add) {
    OldAdd("wheatSeed", add, 6);
}

int PrefManager::cornSeed() {
    return OldInt("cornSeed", 0);
}
// Starts from 0, unlike wheatSeed, so the first add is also the first stock.
void PrefManager::set_cornSeed(int add) {
    OldAdd("cornSeed", add, 0);
}

int PrefManager::milkStored() {
    return OldInt("milkStored", 0);
}
void PrefManager::set_milkStored(int add) {
    OldAdd("milkStored", add, 0);
}

int PrefManager::speedSHelperUpgradeLevel() {
    return OldInt("speedSHelperUpgradeLevel", 0);
}
// This and the upgrade level setters down to herdingUpgradeLevel take a number of steps, normally
// 1, and apply no upper limit; a maximum level must be enforced by the caller before the call.
void PrefManager::set_speedSHelperUpgradeLevel(int add) {
    OldAdd("speedSHelperUpgradeLevel", add, 0);
}

int PrefManager::capacitySHelperUpgradeLevel() {
    return OldInt("capacitySHelperUpgradeLevel", 0);
}
void PrefManager::set_capacitySHelperUpgradeLevel(int add) {
    OldAdd("capacitySHelperUpgradeLevel", add, 0);
}

int PrefManager::speedCHelperUpgradeLevel() {
    return OldInt("speedCHelperUpgradeLevel", 0);
}
void PrefManager::set_speedCHelperUpgradeLevel(int add) {
    OldAdd("speedCHelperUpgradeLevel", add, 0);
}

int PrefManager::capacityCHelperUpgradeLevel() {
    return OldInt("capacityCHelperUpgradeLevel", 0);
}
void PrefManager::set_capacityCHelperUpgradeLevel(int add) {
    OldAdd("capacityCHelperUpgradeLevel", add, 0);
}

int PrefManager::speedHHelperUpgradeLevel() {
    return OldInt("speedHHelperUpgradeLevel", 0);
}
void PrefManager::set_speedHHelperUpgradeLevel(int add) {
    OldAdd("speedHHelperUpgradeLevel", add, 0);
}

int PrefManager::herdingHHelperUpgradeLevel() {
    return OldInt("herdingHHelperUpgradeLevel", 0);
}
void PrefManager::set_herdingHHelperUpgradeLevel(int add) {
    OldAdd("herdingHHelperUpgradeLevel", add, 0);
}

int PrefManager::speedUpgradeLevel() {
    return OldInt("speedUpgradeLevel", 0);
}
void PrefManager::set_speedUpgradeLevel(int add) {
    OldAdd("speedUpgradeLevel", add, 0);
}

int PrefManager::capacityUpgradeLevel() {
    return OldInt("capacityUpgradeLevel", 0);
}
void PrefManager::set_capacityUpgradeLevel(int add) {
    OldAdd("capacityUpgradeLevel", add, 0);
}

int PrefManager::herdingUpgradeLevel() {
    return OldInt("herdingUpgradeLevel", 0);
}
void PrefManager::set_herdingUpgradeLevel(int add) {
    OldAdd("herdingUpgradeLevel", add, 0);
}

int PrefManager::AdsPlayedPrice() {
    return OldInt("AdsPlayedPrice", 0);
}
// Accumulates like AdsPlayedCount but under a separate key, so the two must be updated by separate
// calls.
void PrefManager::set_AdsPlayedPrice(int add) {
    OldAdd("AdsPlayedPrice", add, 0);
}

// The default -1 keeps an unset price apart from a stored price of 0.
int PrefManager::buyPrice() {
    return OldInt("buyPrice", -1);
}
void PrefManager::set_buyPrice(int value) {
    SetInt("buyPrice", value);
}

int PrefManager::selectedFence() {
    return OldInt("selectedFence", 0);
}
// This and the selection, table and tutorial setters below store the number without a range check,
// so a reader using it as an index must check it first.
void PrefManager::set_selectedFence(int value) {
    SetInt("selectedFence", value);
}

int PrefManager::selectedTrain() {
    return OldInt("selectedTrain", 0);
}
void PrefManager::set_selectedTrain(int value) {
    SetInt("selectedTrain", value);
}

int PrefManager::selectedTree() {
    return OldInt("selectedTree", 0);
}
void PrefManager::set_selectedTree(int value) {
    SetInt("selectedTree", value);
}

int PrefManager::milkTable() {
    return OldInt("milkTable", 0);
}
void PrefManager::set_milkTable(int value) {
    SetInt("milkTable", value);
}

int PrefManager::coinTable() {
    return OldInt("coinTable", 0);
}
void PrefManager::set_coinTable(int value) {
    SetInt("coinTable", value);
}

int PrefManager::TrainTable() {
    return OldInt("TrainTable", 0);
}
void PrefManager::set_TrainTable(int value) {
    SetInt("TrainTable", value);
}

// Starts at 2 rather than 0, so a 0 read here has been stored explicitly.
int PrefManager::trainOrder() {
    return OldInt("trainOrder", 2);
}
void PrefManager::set_trainOrder(int value) {
    SetInt("trainOrder", value);
}

int PrefManager::tutorialCompleted() {
    return OldInt("tutorialCompleted", 0);
}
void PrefManager::set_tutorialCompleted(int value) {
    SetInt("tutorialCompleted", value);
}

int PrefManager::dustbinTutorial() {
    return OldInt("dustbinTutorial", 0);
}
void PrefManager::set_dustbinTutorial(int value) {
    SetInt("dustbinTutorial", value);
}

// With -1 as the default, 0 stays usable as a real value.
int PrefManager::locationContinent() {
    return OldInt("locationContinent", -1);
}
void PrefManager::set_locationContinent(int value) {
    SetInt("locationContinent", value);
}

// The three daily indices start at -1, while the claim values further down start at 0, so an unset
// index differs from index 0.
int PrefManager::dailyCoinIndex() {
    return OldInt("dailyCoinIndex", -1);
}
void PrefManager::set_dailyCoinIndex(int value) {
    SetInt("dailyCoinIndex", value);
}

int PrefManager::dailyUpgradeIndex() {
    return OldInt("dailyUpgradeIndex", -1);
}
void PrefManager::set_dailyUpgradeIndex(int value) {
    SetInt("dailyUpgradeIndex", value);
}

int PrefManager::dailyGemIndex() {
    return OldInt("dailyGemIndex", -1);
}
void PrefManager::set_dailyGemIndex(int value) {
    SetInt("dailyGemIndex", value);
}

int PrefManager::dailyCoinclaim() {
    return OldInt("dailyCoinclaim", 0);
}
// Kept apart from dailyCoinIndex: storing a new index does not clear the claim, so a caller
// starting a new round has to write both.
void PrefManager::set_dailyCoinclaim(int value) {
    SetInt("dailyCoinclaim", value);
}

int PrefManager::dailyUpgradeclaim() {
    return OldInt("dailyUpgradeclaim", 0);
}
void PrefManager::set_dailyUpgradeclaim(int value) {
    SetInt("dailyUpgradeclaim", value);
}

// The default is the text "0", not the number, so comparisons must be made with a string.
std::string PrefManager::DailyDay() {
    return OldText("DailyDay", "0");
}
void PrefManager::set_DailyDay(const std::string& text) {
    SetString("DailyDay", text);
}

std::string PrefManager::freeRewardTimer() {
    return OldText("freeRewardTimer", "0");
}
void PrefManager::set_freeRewardTimer(const std::string& text) {
    SetString("freeRewardTimer", text);
}

// No placeholder name is supplied when none was stored; the caller gets the empty default.
std::string PrefManager::playerName() {
    return OldText("playerName", "");
}
void PrefManager::set_playerName(const std::string& text) {
    SetString("playerName", text);
}

std::string PrefManager::dailySpecialTimer() {
    return OldText("dailySpecialTimer", "0");
}
void PrefManager::set_dailySpecialTimer(const std::string& text) {
    SetString("dailySpecialTimer", text);
}

// The hire times default to empty text where the timers above default to "0", so one parser for
// both has to accept either form.
std::string PrefManager::saleHelper1HireTime() {
    return OldText("saleHelper1HireTime", "");
}
void PrefManager::set_saleHelper1HireTime(const std::string& text) {
    SetString("saleHelper1HireTime", text);
}

std::string PrefManager::saleHelper2HireTime() {
    return OldText("saleHelper2HireTime", "");
}
void PrefManager::set_saleHelper2HireTime(const std::string& text) {
    SetString("saleHelper2HireTime", text);
}

std::string PrefManager::TasksData() {
    return OldText("TasksData", "");
}
void PrefManager::set_TasksData(const std::string& text) {
    SetString("TasksData", text);
}

// The stored key is "Olduser", which does not match the method name. Changing it to match would
// leave existing values unread.
int PrefManager::SetOldUser() {
    return OldInt("Olduser", 0);
}
void PrefManager::set_SetOldUser(int value) {
    SetInt("Olduser", value);
}
int PrefManager::firstOpen() {
    return OldInt("firstOpen", 0);
}
// The argument is ignored, so even set_firstOpen(0) stores 1. No setter here turns it back; it
// reads 0 again after DeleteAll.
void PrefManager::set_firstOpen(int) {
    SetInt("firstOpen", 1);
}
int PrefManager::coin() {
    return OldInt("coin", 0);
}
int PrefManager::gem() {
    return OldInt("gem", 0);
}
// Indices are appended in decimal without a range check, and an index never stored simply reads as
// the default.
int PrefManager::getCropState(int crop) {
    return OldInt("cropState" + std::to_string(crop), 0);
}
int PrefManager::getCropHarvestAmount(int crop) {
    return OldInt("cropHarvest" + std::to_string(crop), 6);
}
// The "G" between the numbers keeps the pairs distinct: crop 1, group 12 gives "GrowTimer1G12" and
// crop 11, group 2 gives "GrowTimer11G2". Joined without it, both would end in 112 and share one
// key.
int PrefManager::getCropGrowTimer(int crop, int group) {
    return OldInt("GrowTimer" + std::to_string(crop) + "G" + std::to_string(group), 6);
}
// The default is 1 here, where getCropState and getfeedingAreaState use 0, so an index never
// stored already reads as 1.
int PrefManager::getCamelState(int index) {
    return OldInt("camelState" + std::to_string(index), 1);
}
int PrefManager::getfeedingAreaState(int area) {
    return OldInt("feedArea" + std::to_string(area), 0);
}
// Calls the store directly because the key is built as a std::string, while SetInt takes a C
// string. The key must be composed exactly as in getfeedingAreaState.
void PrefManager::setfeedingAreaState(int area, int value) {
    PlayerPrefs::SetInt("feedArea" + std::to_string(area), value);
}

// Overwrites with empty text instead of removing the keys. The list is written by hand: a new
// record property is not reset until its key is added here. Counters, the older keys and the
// numbered "feedArea" integers keep their values.
void PrefManager::ResetData() {
    for (const char* key :
         {"animalData", "areaUnlockData", "countersData", "cropData", "currencyData", "gameValueData",
          "localData", "storageData", "storeSpecialData", "tutorialData", "upgradeData", "userData",
          "feedArea", "upgradeUnlock", "configurationData", "achievementData", "MissionsData"})
        SetString(key, "");
}

// Goes further than ResetData: settings fall back to their defaults too, so music reads 1 and
// selectedLanguage follows the device again.
void PrefManager::DeleteAll() {
    PlayerPrefs::DeleteAll();
}
