/*
 * Pins down how PrefManager maps its getters and setters onto PlayerPrefs keys: which key each
 * uses, what an absent key reads as, and whether a setter replaces the stored value or adds to it.
 * That last difference is invisible in the setters' signatures, so large tables drive each pair
 * through the same calls and compare the results. Other tests cover what the two wipes remove,
 * keys built from a prefix and an index, the daily reward roll-over, and number keys that hold
 * text. Values are often written or read through PlayerPrefs directly, so a getter and setter
 * sharing a wrong key would be noticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/LocalizationSettings.h"
#include "core/PrefManager.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/core/CoreTestWorld.h"

namespace {

using PrefManagerTest = core_test::CoreTestWorld;

// The three switches read 1 when nothing is stored, so a getter that fell back to 0 would start a
// new player with them off.
TEST_F(PrefManagerTest, FreshStoreDefaults) {
    EXPECT_EQ(PrefManager::music(), 1);
    EXPECT_EQ(PrefManager::sound(), 1);
    EXPECT_EQ(PrefManager::vibrat(), 1);
    EXPECT_EQ(PrefManager::selectedLanguage(), 0) << "the device's language: English unless it says";
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), 0);
    EXPECT_EQ(PrefManager::userData(), "");
    EXPECT_EQ(PrefManager::MissionsData(), "");
    // Reading a default writes nothing.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("music"));
}

// The default is worked out again on each read while no language is stored: English gives 0, and
// both Arabic and French give 1. Once a value is stored the device no longer matters, so 0 holds
// even with the device on French.
TEST_F(PrefManagerTest, LanguageDefaultFollowsTheDeviceUntilSet) {
    // Must be a reference, since the assignments below have to change the setting that the getter
    // looks at.
    std::string& device = LocalizationSettings::Get().systemLanguage;
    device = "Arabic";
    EXPECT_EQ(PrefManager::selectedLanguage(), 1);
    device = "English";
    EXPECT_EQ(PrefManager::selectedLanguage(), 0);
    device = "French";
    EXPECT_EQ(PrefManager::selectedLanguage(), 1);
    PrefManager::set_selectedLanguage(0);
    EXPECT_EQ(PrefManager::selectedLanguage(), 0);
}

TEST_F(PrefManagerTest, AddingAndSettingKeys) {
    // One key with its setter and getter. The flag adds marks a setter that sums its argument into
    // the stored value; without it the setter overwrites.
    struct Case {
        const char* key;
        std::function<void(int)> set;
        std::function<int()> get;
        bool adds;
    };
    const Case cases[] = {
        {"MissionCompleteCount", PrefManager::set_MissionCompleteCount, PrefManager::MissionCompleteCount,
         true},
        {"OrderCompleteCount", PrefManager::set_OrderCompleteCount, PrefManager::OrderCompleteCount, true},
        {"StakesInHuntingArea", PrefManager::set_StakesInHuntingArea, PrefManager::StakesInHuntingArea, true},
        {"TomatoInfields", PrefManager::set_TomatoInfields, PrefManager::TomatoInfields, true},
        {"CornCropsGrown", PrefManager::set_CornCropsGrown, PrefManager::CornCropsGrown, true},
        {"AdsPlayedCount", PrefManager::set_AdsPlayedCount, PrefManager::AdsPlayedCount, true},
        {"music", PrefManager::set_music, PrefManager::music, false},
        {"sound", PrefManager::set_sound, PrefManager::sound, false},
        {"vibrat", PrefManager::set_vibrat, PrefManager::vibrat, false},
        {"MissionDay", PrefManager::set_MissionDay, PrefManager::MissionDay, false},
        {"CornTroughFilled", PrefManager::set_CornTroughFilled, PrefManager::CornTroughFilled, false},
        {"ChickenTroughFilled", PrefManager::set_ChickenTroughFilled, PrefManager::ChickenTroughFilled,
         false},
        {"Income1xtmp", PrefManager::set_Income1xtmp, PrefManager::Income1xtmp, false},
        {"SalesHelper1TempHired", PrefManager::set_SalesHelper1TempHired, PrefManager::SalesHelper1TempHired,
         false},
        {"SalesHelper2TempHired", PrefManager::set_SalesHelper2TempHired, PrefManager::SalesHelper2TempHired,
         false},
        {"SalesHelper3TempHired", PrefManager::set_SalesHelper3TempHired, PrefManager::SalesHelper3TempHired,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The same five calls separate the two kinds. An adding key goes 1, 2, 3, 2, 2 from an
        // absent start, while an overwriting key ends on the last argument, 0. The -1 shows that
        // an adding setter also takes amounts away.
        c.set(1);
        c.set(1);
        c.set(1);
        c.set(-1);
        c.set(0);
        EXPECT_EQ(c.get(), c.adds ? 2 : 0);
        // Reads the store by the literal key. Should the setter have written elsewhere, the
        // fallback -99 would appear, which no case here produces.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -99), c.get());
    }
}

TEST_F(PrefManagerTest, ResetDataEmptiesRecordsAndMissionsButKeepsSettings) {
    // Setter and getter pairs for the texts that ResetData must empty. A new saved record belongs
    // in this list, or nothing here would notice that a reset leaves it behind.
    const std::vector<std::pair<std::function<void(const std::string&)>, std::function<std::string()>>>
        records = {
            {PrefManager::set_areaUnlockData, PrefManager::areaUnlockData},
            {PrefManager::set_cropData, PrefManager::cropData},
            {PrefManager::set_tutorialData, PrefManager::tutorialData},
            {PrefManager::set_countersData, PrefManager::countersData},
            {PrefManager::set_storageData, PrefManager::storageData},
            {PrefManager::set_gameValueData, PrefManager::gameValueData},
            {PrefManager::set_animalData, PrefManager::animalData},
            {PrefManager::set_upgradeData, PrefManager::upgradeData},
            {PrefManager::set_userData, PrefManager::userData},
            {PrefManager::set_storeSpecialData, PrefManager::storeSpecialData},
            {PrefManager::set_feedArea, PrefManager::feedArea},
            {PrefManager::set_upgradeUnlock, PrefManager::upgradeUnlock},
            {PrefManager::set_configurationData, PrefManager::configurationData},
            {PrefManager::set_achievementData, PrefManager::achievementData},
            {PrefManager::set_currencyData, PrefManager::currencyData},
            {PrefManager::set_localData, PrefManager::localData},
            {PrefManager::set_MissionsData, PrefManager::MissionsData},
        };
    // Every record gets text first, since an absent record reads as empty anyway and the check
    // after the reset would prove nothing.
    for (auto& [set, get] : records) set("{\"x\":1}");
    // These three are not game records and must survive. Each is set to something other than its
    // fresh value, so a reset that wiped them would be seen.
    PrefManager::set_music(0);
    PrefManager::set_selectedLanguage(1);
    PrefManager::set_gameCloseTime("t");
    PrefManager::ResetData();
    for (auto& [set, get] : records) EXPECT_EQ(get(), "");
    EXPECT_EQ(PrefManager::music(), 0);
    EXPECT_EQ(PrefManager::selectedLanguage(), 1);
    EXPECT_EQ(PrefManager::gameCloseTime(), "t");
}

// Unlike ResetData, this wipe takes the settings as well: music returns to its default of 1 after
// being set to 0. The secure store is separate from the ordinary keys, so it is seeded and checked
// by itself.
TEST_F(PrefManagerTest, DeleteAllWipesPreferencesAndSignInSecrets) {
    PrefManager::set_music(0);
    PrefManager::set_userData("{}");
    engine::PlayerPrefs::secure()->Set("AuthTicket", engine::Secret("ticket-value-1234"));
    PrefManager::DeleteAll();
    EXPECT_EQ(PrefManager::music(), 1);
    EXPECT_EQ(PrefManager::userData(), "");
    EXPECT_FALSE(engine::PlayerPrefs::secure()->Has("AuthTicket"));
}

TEST_F(PrefManagerTest, OlderKeysKeepTheirKeysDefaultsAndRules) {
    // Adds the default to what the earlier table records, because an adding setter on an absent
    // key starts from that default and not from 0.
    struct IntKey {
        const char* key;
        std::function<int()> get;
        std::function<void(int)> set;
        int fallback;
        bool adds;
    };
    // Getter and setter names mostly match the key, but the last row does not: "Olduser" is read
    // by SetOldUser and written by set_SetOldUser. The stored keys are what existing saves hold,
    // so renaming one would lose its value.
    const IntKey ints[] = {
        {"freeRewardRVIndex", PrefManager::freeRewardRVIndex, PrefManager::set_freeRewardRVIndex, 0, true},
        {"xp", PrefManager::xp, PrefManager::set_xp, 0, true},
        {"level", PrefManager::level, PrefManager::set_level, 1, true},
        {"currentBottleCounter", PrefManager::currentBottleCounter, PrefManager::set_currentBottleCounter, 0, true},
        {"bottleCounterIndex", PrefManager::bottleCounterIndex, PrefManager::set_bottleCounterIndex, 0, true},
        {"wheatSeed", PrefManager::wheatSeed, PrefManager::set_wheatSeed, 6, true},
        {"cornSeed", PrefManager::cornSeed, PrefManager::set_cornSeed, 0, true},
        {"milkStored", PrefManager::milkStored, PrefManager::set_milkStored, 0, true},
        {"speedSHelperUpgradeLevel", PrefManager::speedSHelperUpgradeLevel, PrefManager::set_speedSHelperUpgradeLevel, 0, true},
        {"capacitySHelperUpgradeLevel", PrefManager::capacitySHelperUpgradeLevel, PrefManager::set_capacitySHelperUpgradeLevel, 0, true},
        {"speedCHelperUpgradeLevel", PrefManager::speedCHelperUpgradeLevel, PrefManager::set_speedCHelperUpgradeLevel, 0, true},
        {"capacityCHelperUpgradeLevel", PrefManager::capacityCHelperUpgradeLevel, PrefManager::set_capacityCHelperUpgradeLevel, 0, true},
        {"speedHHelperUpgradeLevel", PrefManager::speedHHelperUpgradeLevel, PrefManager::set_speedHHelperUpgradeLevel, 0, true},
        {"herdingHHelperUpgradeLevel", PrefManager::herdingHHelperUpgradeLevel, PrefManager::set_herdingHHelperUpgradeLevel, 0, true},
        {"speedUpgradeLevel", PrefManager::speedUpgradeLevel, PrefManager::set_speedUpgradeLevel, 0, true},
        {"capacityUpgradeLevel", PrefManager::capacityUpgradeLevel, PrefManager::set_capacityUpgradeLevel, 0, true},
        {"herdingUpgradeLevel", PrefManager::herdingUpgradeLevel, PrefManager::set_herdingUpgradeLevel, 0, true},
        {"AdsPlayedPrice", PrefManager::AdsPlayedPrice, PrefManager::set_AdsPlayedPrice, 0, true},
        {"buyPrice", PrefManager::buyPrice, PrefManager::set_buyPrice, -1, false},
        {"selectedFence", PrefManager::selectedFence, PrefManager::set_selectedFence, 0, false},
        {"selectedTrain", PrefManager::selectedTrain, PrefManager::set_selectedTrain, 0, false},
        {"selectedTree", PrefManager::selectedTree, PrefManager::set_selectedTree, 0, false},
        {"milkTable", PrefManager::milkTable, PrefManager::set_milkTable, 0, false},
        {"coinTable", PrefManager::coinTable, PrefManager::set_coinTable, 0, false},
        {"TrainTable", PrefManager::TrainTable, PrefManager::set_TrainTable, 0, false},
        {"trainOrder", PrefManager::trainOrder, PrefManager::set_trainOrder, 2, false},
        {"tutorialCompleted", PrefManager::tutorialCompleted, PrefManager::set_tutorialCompleted, 0, false},
        {"dustbinTutorial", PrefManager::dustbinTutorial, PrefManager::set_dustbinTutorial, 0, false},
        {"locationContinent", PrefManager::locationContinent, PrefManager::set_locationContinent, -1, false},
        {"dailyCoinIndex", PrefManager::dailyCoinIndex, PrefManager::set_dailyCoinIndex, -1, false},
        {"dailyUpgradeIndex", PrefManager::dailyUpgradeIndex, PrefManager::set_dailyUpgradeIndex, -1, false},
        {"dailyGemIndex", PrefManager::dailyGemIndex, PrefManager::set_dailyGemIndex, -1, false},
        {"dailyCoinclaim", PrefManager::dailyCoinclaim, PrefManager::set_dailyCoinclaim, 0, false},
        {"dailyUpgradeclaim", PrefManager::dailyUpgradeclaim, PrefManager::set_dailyUpgradeclaim, 0, false},
        {"Olduser", PrefManager::SetOldUser, PrefManager::set_SetOldUser, 0, false},
    };
    for (const IntKey& c : ints) {
        SCOPED_TRACE(c.key);
        // Has to come before the first set, while the key is still absent.
        EXPECT_EQ(c.get(), c.fallback);
        c.set(3);
        c.set(4);
        // For wheatSeed the default 6 becomes 9 and then 13, which is 6 + 7. For level it is 1, 4,
        // 8. An overwriting key such as buyPrice goes from -1 to 3 and ends at 4.
        EXPECT_EQ(c.get(), c.adds ? c.fallback + 7 : 4);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -99), c.get()) << "stored under its own key";
    }
    // The text counterpart of IntKey. It has no adds flag because these setters just replace the
    // text.
    struct TextKey {
        const char* key;
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
        const char* fallback;
    };
    // Some of these read "0" when absent and others an empty text. Code that parses them may
    // depend on which, so the two defaults are not interchangeable.
    const TextKey texts[] = {
        {"DailyDay", PrefManager::DailyDay, PrefManager::set_DailyDay, "0"},
        {"freeRewardTimer", PrefManager::freeRewardTimer, PrefManager::set_freeRewardTimer, "0"},
        {"playerName", PrefManager::playerName, PrefManager::set_playerName, ""},
        {"dailySpecialTimer", PrefManager::dailySpecialTimer, PrefManager::set_dailySpecialTimer, "0"},
        {"saleHelper1HireTime", PrefManager::saleHelper1HireTime, PrefManager::set_saleHelper1HireTime, ""},
        {"saleHelper2HireTime", PrefManager::saleHelper2HireTime, PrefManager::set_saleHelper2HireTime, ""},
        {"TasksData", PrefManager::TasksData, PrefManager::set_TasksData, ""},
    };
    for (const TextKey& c : texts) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.fallback);
        // Far too large for an int, so it comes back intact only if the value stays text all the
        // way through.
        c.set("638000000000000000");
        EXPECT_EQ(engine::PlayerPrefs::GetString(c.key), "638000000000000000");
        EXPECT_EQ(c.get(), "638000000000000000");
    }

    // firstOpen stores 1 whatever it is given; coin and gem are only read.
    EXPECT_EQ(PrefManager::firstOpen(), 0);
    // Passes 9 to show that the argument is ignored: the getter must then read 1.
    PrefManager::set_firstOpen(9);
    EXPECT_EQ(PrefManager::firstOpen(), 1);
    // Written through PlayerPrefs because the test has only getters for these two amounts.
    engine::PlayerPrefs::SetInt("coin", 150);
    engine::PlayerPrefs::SetInt("gem", 12);
    EXPECT_EQ(PrefManager::coin(), 150);
    EXPECT_EQ(PrefManager::gem(), 12);
    // The table above left xp at 3 + 4 = 7, so this makes it 12. Since set_xp adds, passing it 0
    // would change nothing, which is why clearing needs resetXP.
    PrefManager::set_xp(5);
    PrefManager::resetXP();
    EXPECT_EQ(PrefManager::xp(), 0);
}

// Each getter joins a fixed prefix to the index it is given. The defaults differ by family: 0 for
// crop and feeding states, 6 for harvest amounts and grow timers, and 1 for camel states.
TEST_F(PrefManagerTest, OlderKeyFamiliesReadByPrefixAndIndex) {
    // Absent keys read the families' defaults.
    EXPECT_EQ(PrefManager::getCropState(3), 0);
    EXPECT_EQ(PrefManager::getCropHarvestAmount(3), 6);
    EXPECT_EQ(PrefManager::getCropGrowTimer(3, 1), 6);
    EXPECT_EQ(PrefManager::getCamelState(0), 1);
    EXPECT_EQ(PrefManager::getfeedingAreaState(1), 0);
    engine::PlayerPrefs::SetInt("level", 7);
    engine::PlayerPrefs::SetInt("cropState3", 2);
    engine::PlayerPrefs::SetInt("cropHarvest12", 9);
    // The two indexes are joined with a G between them, so crop 3 and timer 1 give "GrowTimer3G1".
    // The separator keeps a pair such as (31, 0) from sharing a key with another pair.
    engine::PlayerPrefs::SetInt("GrowTimer3G1", 4);
    // A stored 0 must win over the family's default of 1, so absence has to be decided by the key
    // and not by the value.
    engine::PlayerPrefs::SetInt("camelState0", 0);
    engine::PlayerPrefs::SetInt("feedArea1", 5);
    EXPECT_EQ(PrefManager::level(), 7);
    EXPECT_EQ(PrefManager::getCropState(3), 2);
    EXPECT_EQ(PrefManager::getCropState(30), 0) << "the index is the whole decimal number";
    EXPECT_EQ(PrefManager::getCropHarvestAmount(12), 9);
    EXPECT_EQ(PrefManager::getCropGrowTimer(3, 1), 4);
    EXPECT_EQ(PrefManager::getCropGrowTimer(31, 0), 6);
    EXPECT_EQ(PrefManager::getCamelState(0), 0);
    EXPECT_EQ(PrefManager::getfeedingAreaState(1), 5);
    // Two calls with different values tell setting from adding: a sum would leave 4, while the
    // last value leaves 1.
    PrefManager::setfeedingAreaState(2, 3);
    PrefManager::setfeedingAreaState(2, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("feedArea2", -99), 1) << "sets, not adds";
    // "feedArea" with no index holds a text record, and the numbered keys hold ints. Writing
    // "feedArea1" and "feedArea2" must leave the record empty.
    EXPECT_EQ(PrefManager::feedArea(), "") << "the trough record is another key";
}

TEST_F(PrefManagerTest, DailyRewardRollsIntoPuzzleCountWhichStopsAtFour) {
    // set_DailyReward adds its argument, so six calls bring the count to 6, the highest it reaches
    // before rolling over.
    for (int i = 0; i < 6; ++i) PrefManager::set_DailyReward(1);
    EXPECT_EQ(PrefManager::DailyReward(), 6);
    EXPECT_EQ(PrefManager::puzzleCount(), 0);
    // The seventh call does not store 7. It puts the daily count back to 0 and raises the puzzle
    // count by one.
    PrefManager::set_DailyReward(1);  // full: rolls over
    EXPECT_EQ(PrefManager::DailyReward(), 0);
    EXPECT_EQ(PrefManager::puzzleCount(), 1);

    // Starts from the 1 left by the roll-over, so this call gives 3. The limit is tested on the
    // count before adding, which is how the next call can pass 4 and end at 5.
    PrefManager::set_puzzleCount(2);
    PrefManager::set_puzzleCount(2);  // 3 + 2: added, since 3 was below 4
    EXPECT_EQ(PrefManager::puzzleCount(), 5);
    PrefManager::set_puzzleCount(1);
    EXPECT_EQ(PrefManager::puzzleCount(), 5) << "at 4 or more it does nothing";
    PrefManager::resetPuzzleReward();
    EXPECT_EQ(PrefManager::puzzleCount(), 0);
}

// A key of the wrong type must neither stop the game nor read as 0: the getter returns its usual
// default and logs the full key name, index included.
TEST_F(PrefManagerTest, OlderNumberKeyHoldingTextReadsItsDefaultAndSaysWhich) {
    engine::PlayerPrefs::SetString("level", "seven");
    engine::PlayerPrefs::SetString("camelState4", "x");
    EXPECT_EQ(PrefManager::level(), 1);
    EXPECT_TRUE(Logged("\"level\" holds text"));
    EXPECT_EQ(PrefManager::getCamelState(4), 1);
    EXPECT_TRUE(Logged("\"camelState4\" holds text"));
    // The text counts as the default of 1, so adding 2 gives 3. The setter also replaces the text
    // with a number, and later reads work normally.
    PrefManager::set_level(2);  // an adding setter starts over from the default
    EXPECT_EQ(PrefManager::level(), 3);
}

}  // namespace
