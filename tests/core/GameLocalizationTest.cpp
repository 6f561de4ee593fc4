/*
 * Tests the path from a string table on disk to the text a label receives. LocalizationSettings
 * reads tables from a folder and holds the selected locale, GameLocalization keeps the current
 * table and answers lookups, and LocalizeStringEvent delivers one string to its listeners. Loading
 * takes frames, so the tests step the world before they expect text. Apart from the shipped table,
 * which is read straight from the source tree, the tables are small ones written by the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/SourceDir.h"
#include "core/GameAnalytics.h"
#include "core/GameLocalization.h"
#include "core/LocalizationSettings.h"
#include "core/LocalizeStringEvent.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;

namespace {

std::filesystem::path SourceStrings() {
    return testsupport::SourceDir() / "data" / "strings";
}

class GameLocalizationTest : public testing_support::TestWorld {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        TestWorld::SetUp();
        GameAnalytics::Reset();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory());
        // One folder per process: CTest runs this file's tests side by side, and a table being
        // rewritten by one is read half-written by another.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("brimvale_strings_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the table is complete on
        // disk before the folder is handed to the settings. "Only English" has no Arabic text on
        // purpose, to show what a lookup gives for it.
        std::ofstream(folder / "EnglishArabTable.json") << R"({"entries": [
            {"key": "Collect eggs", "en": "Collect eggs", "ar": "اجمع البيض"},
            {"key": "Only English", "en": "Only English"}]})";
        LocalizationSettings::SetStringsFolder(folder);
    }
    // The strings folder is static, so it is put back before the directory is deleted. Otherwise
    // later tests would look for tables in a path that no longer exists.
    void TearDown() override {
        LocalizationSettings::SetStringsFolder({});
        std::filesystem::remove_all(folder);
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    GameLocalization* Make(const std::string& name) {
        GameObject* go = w().CreateGameObject(name);
        return go->AddComponent<GameLocalization>();
    }
};

TEST_F(GameLocalizationTest, LoadsTheSavedLanguagesTableAndAnswersEmptyForMissingKeys) {
    // The saved language has to be in the store before the component is created, because it is
    // read while the component starts up.
    engine::PlayerPrefs::SetInt("selectedLanguage", 1);
    GameLocalization* loc = Make("GameLocalization");
    EXPECT_EQ(GameLocalization::instance.get(), loc);
    EXPECT_EQ(loc->GetLocalizedString("Collect eggs"), "");  // nothing loaded yet
    Frames(3);
    EXPECT_EQ(w().System<LocalizationSettings>().SelectedLocale().code, "ar");
    EXPECT_EQ(loc->GetLocalizedString("Collect eggs"), "اجمع البيض");
    // The key exists but lacks Arabic. The answer is empty and does not fall back to English.
    EXPECT_EQ(loc->GetLocalizedString("Only English"), "");
    EXPECT_EQ(loc->GetLocalizedString("No such key"), "");

    loc->SetLanguage(0);
    Frames(2);
    EXPECT_EQ(w().System<LocalizationSettings>().SelectedLocale().code, "en");
    EXPECT_EQ(loc->GetLocalizedString("Collect eggs"), "Collect eggs");
}

TEST_F(GameLocalizationTest, ASecondInstanceDestroysItselfAndTheFirstKeepsItsTable) {
    GameLocalization* first = Make("GameLocalization");
    Frames(3);
    // The table is held here so that the later comparison shows the first instance kept this very
    // table and did not load it anew.
    auto table = first->currentLocalTable;
    ASSERT_TRUE(table);
    EXPECT_TRUE(first->gameObject().kept());

    Make("GameLocalizationFarmCopy");
    Frames(3);
    EXPECT_EQ(GameLocalization::instance.get(), first);
    EXPECT_EQ(w().FindPath("GameLocalizationFarmCopy"), nullptr);
    EXPECT_EQ(first->currentLocalTable, table);
}

TEST_F(GameLocalizationTest, SendsTheSystemLanguageOneSecondAfterCreation) {
    Make("GameLocalization");
    // The two steps bracket the one second delay: nothing at 0.9 seconds, exactly one event at
    // 1.1.
    Seconds(0.9);
    EXPECT_TRUE(GameAnalytics::journal().empty());
    Seconds(0.2);
    ASSERT_EQ(GameAnalytics::journal().size(), 1u);  // sent whether or not analytics is initialised
    EXPECT_EQ(GameAnalytics::journal()[0].name, "User Language English");
}

TEST_F(GameLocalizationTest, TextsGetTheirStringWhenReadyAndAgainAfterALocaleChange) {
    GameObject* go = w().CreateGameObject("Label");
    auto* ev = go->AddComponent<LocalizeStringEvent>();
    ev->entryKey = "Collect eggs";
    std::vector<std::string> delivered;
    ev->OnUpdateString.Add([&](const std::string& s) { delivered.push_back(s); });
    // This early call delivers nothing and is not lost either: the string arrives once loading is
    // done, so the list starts with one English text, not two.
    ev->RefreshString();  // not ready yet: nothing
    Frames(1);
    w().System<LocalizationSettings>().SetSelectedLocale(1);
    w().System<LocalizationSettings>().SetSelectedLocale(7);  // out of range: logged, kept
    EXPECT_TRUE(Logged("Locale index out of range: 7"));
    // Locale 7 adds no third entry, since a refused index changes nothing and so raises no
    // refresh.
    std::vector<std::string> expected = {"Collect eggs", "اجمع البيض"};
    EXPECT_EQ(delivered, expected);
}

TEST_F(GameLocalizationTest, AMissingOrBrokenTableIsLoggedAndGivesEmptyTexts) {
    std::ofstream(folder / "Broken.json") << "{not json";
    LocalizationSettings& loc = w().System<LocalizationSettings>();
    // A table that cannot be parsed and one that does not exist both give null. The log text is
    // what tells the two apart.
    EXPECT_EQ(loc.GetTable("Broken"), nullptr);
    EXPECT_TRUE(Logged("String table is not valid"));
    EXPECT_EQ(loc.GetTable("Absent"), nullptr);
    EXPECT_TRUE(Logged("String table not found"));
}

TEST_F(GameLocalizationTest, TheShippedTableHasEnglishAndArabicForEveryKey) {
    std::ifstream in(SourceStrings() / "EnglishArabTable.json");
    ASSERT_TRUE(in);
    nlohmann::json doc = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (const auto& e : doc.at("entries")) {
        // insert reports false for a key already in the set, which catches duplicates that a plain
        // lookup in the table would hide.
        std::string key = e.at("key");
        EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
        EXPECT_FALSE(e.value("en", "").empty()) << key;
        EXPECT_FALSE(e.value("ar", "").empty()) << key;
    }
    EXPECT_TRUE(keys.count("Collect eggs"));
}

}  // namespace
