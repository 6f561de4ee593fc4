#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/LocalizationSettings.h"
#include "core/PrefManager.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/core/CoreTestWorld.h"

namespace {

using PrefManagerTest = core_test::CoreTestWorld;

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

TEST_F(PrefManagerTest, LanguageDefaultFollowsTheDeviceUntilSet) {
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
        c.set(1);
        c.set(1);
        c.set(1);
        c.set(-1);
        c.set(0);
        EXPECT_EQ(c.get(), c.adds ? 2 : 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -99), c.get());
    }
}

TEST_F(PrefManagerTest, ResetDataEmptiesRecordsAndMissionsButKeepsSettings) {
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
    for (auto& [set, get] : records) set("{\"x\":1}");
    PrefManager::set_music(0);
    PrefManager::set_selectedLanguage(1);
    PrefManager::set_gameCloseTime("t");
    PrefManager::ResetData();
    for (auto& [set, get] : records) EXPECT_EQ(get(), "");
    EXPECT_EQ(PrefManager::music(), 0);
    EXPECT_EQ(PrefManager::selectedLanguage(), 1);
    EXPECT_EQ(PrefManager::gameCloseTime(), "t");
}

TEST_F(PrefManagerTest, DeleteAllWipesPreferencesAndSignInSecrets) {
    PrefManager::set_music(0);
    PrefManager::set_userData("{}");
    engine::PlayerPrefs::secure()->Set("AuthTicket", engine::Secret("ticket-value-1234"));
    PrefManager::DeleteAll();
    EXPECT_EQ(PrefManager::music(), 1);
    EXPECT_EQ(PrefManager::userData(), "");
    EXPECT_FALSE(engine::PlayerPrefs::secure()->Has("AuthTicket"));
}

}  // namespace
