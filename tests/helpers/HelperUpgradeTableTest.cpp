// The helper upgrade table: the authored data set, bad input, and the clamp of old levels.
#include <gtest/gtest.h>

#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "helpers/HelperUpgradeManager.h"
#include "tests/core/CoreTestWorld.h"
#include "tests/helpers/HiringTestWorld.h"

namespace {

using Table = HelperUpgradeManager;

// Make stores a text under the table's key and then adds the component, which parses it at once,
// so a test can read the lists without running a frame. Clamping old levels waits for Start, so
// the tests for it set levels first and then run a frame.
class HelperUpgradeTableTest : public core_test::CoreTestWorld {
protected:
    // A save manager and the table component, the table parsed from text.
    Table* Make(const std::string& text) {
        engine::PlayerPrefs::SetString(Table::HelpersUpgrades_DATA_JSON, text);
        // The save manager is made once and before the table, so repeated calls in one test share
        // the same levels.
        if (!save) save = w().CreateGameObject("Save")->AddComponent<GameSavedDataManager>();
        return w().CreateGameObject("Table")->AddComponent<Table>();
    }
    GameSavedDataManager* save = nullptr;
};

TEST_F(HelperUpgradeTableTest, AuthoredTableHasSixRisingRowsForEveryIndex) {
    Table* t = Make(helpers_test::ReadDataFile("titledata/HelperUpgradesV3.json"));
    for (int i = 0; i < Table::kHelperCount; ++i) {
        const auto& list = t->List(i);
        ASSERT_EQ(list.size(), 6u) << Table::Index(i).name;
        // Starts at 1 because each row is compared with the one before it.
        for (size_t L = 1; L < list.size(); ++L) {
            EXPECT_GT(list[L].speed, list[L - 1].speed) << Table::Index(i).name;
            const bool herder = Table::Index(i).herder;
            // A herder grows by herding and the other kinds by stacking, so only the figure the
            // kind uses has to rise.
            EXPECT_GT(herder ? list[L].herding : list[L].stacking, herder ? list[L - 1].herding : list[L - 1].stacking);
            EXPECT_GT(list[L].speedCost, list[L - 1].speedCost) << Table::Index(i).name;
        }
    }
    ASSERT_EQ(t->data.milkingHelpersPreReq.size(), 3u);
    EXPECT_EQ(t->data.milkingHelpersPreReq[0], mapArea::shCamelArea1);
    EXPECT_EQ(t->data.saleHelper1Time, 300);
}

TEST_F(HelperUpgradeTableTest, BadTextGivesEmptyListsAndALogLine) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The cases fail at different depths: text that does not parse, valid JSON of the wrong shape,
    // and an object that lacks a list.
    const Case cases[] = {
        {"", "HelpersUpgradeDataJsonV3"},
        {"not json", "HelpersUpgradeDataJsonV3"},
        {"[1, 2]", "not an object"},
        {R"({"cornCropHelper": [{"speed": 2}]})", "no list salesHelper1States"},
    };
    for (const Case& c : cases) {
        // Without this, a line logged by an earlier case could satisfy the check.
        engine::Debug::ClearCapture();
        Table* t = Make(c.text);
        EXPECT_TRUE(t->List(0).empty()) << c.text;
        EXPECT_TRUE(t->data.milkingHelpersPreReq.empty()) << c.text;
        EXPECT_TRUE(Logged(c.logged)) << c.text;
    }
    // A row may leave out fields: the first has no stacking and still counts.
    Table* partial = Make(R"({"cornCropHelper": [{"speed": 2}, {"speed": 3, "stacking": 9}]})");
    EXPECT_EQ(partial->List(1).size(), 2u);
    EXPECT_TRUE(partial->List(99).empty());
}

TEST_F(HelperUpgradeTableTest, RowPastTheLastIsTheLastAndAnEmptyListHasNone) {
    Table::States list(3);
    list[2].speed = 7;
    EXPECT_EQ(Table::Row(list, 9)->speed, 7);
    // Comparing addresses shows that Row clamps -1 to 0 and points into the list instead of
    // copying.
    EXPECT_EQ(Table::Row(list, -1), &list[0]);
    EXPECT_EQ(Table::Row({}, 0), nullptr);
}

TEST_F(HelperUpgradeTableTest, StartLowersTheOldLevelsAboveFiveOnly) {
    Table* t = Make("{}");
    // Inactive objects do not start, so the levels can be set before Start sees them.
    t->gameObject().SetActive(false);
    // A reference, so the save time read at the end is the new one.
    auto& up = save->data().upgradeSavedData;
    up.speedSHelperUp = 7;
    up.herdingGHelperUp = 9;
    up.capacitySHelperUp = 5;
    up.speedCHelperUp4 = 7;  // not one of the clamped levels
    const engine::DateTime before = up.SaveTime;
    // Moves the clock so that a fresh save time differs from the old one.
    w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 2, 9, 0, 0));
    t->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(save->speedSHelperUp(), 5);
    EXPECT_EQ(save->herdingGHelperUp(), 5);
    EXPECT_EQ(save->capacitySHelperUp(), 5);
    EXPECT_EQ(save->speedCHelperUp4(), 7);
    EXPECT_NE(up.SaveTime, before);
    // The lowered level must reach the stored text too, not only memory.
    EXPECT_NE(engine::PlayerPrefs::GetString("upgradeData").find("\"speedSHelperUp\":5"), std::string::npos);
}

TEST_F(HelperUpgradeTableTest, LevelsAtOrBelowFiveAreNotRewritten) {
    Table* t = Make("{}");
    t->gameObject().SetActive(false);
    save->data().upgradeSavedData.speedSHelperUp = 5;
    save->data().upgradeSavedData.speedHHelperUp = 2;
    t->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(save->speedSHelperUp(), 5);
    // Rewriting 5 as 5 would not show in the level, so the stored entry is checked instead.
    EXPECT_EQ(engine::PlayerPrefs::GetString("upgradeData"), "");
}

}  // namespace
