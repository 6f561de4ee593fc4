// The authored level-up and player-upgrade tables, read as the game reads them: every row comes
// through whole, amounts stay positive and within reason, and what a row hands out can be shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/BalanceJson.h"
#include "core/LevelUpRewards.h"
#include "core/StatesData.h"
#include "tests/support/SourceDir.h"
#include "trade/LevelUpIconsData.h"

namespace {

// Reads the whole file into one string. A file that cannot be opened gives an empty string and no
// error, so callers must check what they parse from it before using it.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path Data() { return testsupport::SourceDir() / "data"; }

// Pairs each parsed row with its raw JSON row, so a value altered in reading is told apart from a
// badly authored one.
TEST(LevelUpTablesDataTest, EveryLevelRowPaysABoundedRisingRewardThatTheScreenCanShow) {
    const auto doc = balance_json::Parse(Text(Data() / "titledata" / "LevelUpRewardsDataV2.json"), "rewards");
    // Stops the test here, because the next line dereferences doc and reads it as an array.
    ASSERT_TRUE(doc && doc->is_array());
    const auto rows = balance_json::List<LevelUpReward>(*doc, LevelUpReward::Read);
    // A row lost in reading would make the counts differ. Equal sizes also let the loop use one
    // index for both rows and the raw array.
    ASSERT_EQ(rows.size(), doc->size());
    ASSERT_GE(rows.size(), 50u);
    const LevelUpIconsData icons = LevelUpIconsData::Load(Data() / "scene" / "level_up_icons.json");
    int skins = 0;
    std::set<UpgradeID> given;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const balance_json::Json& raw = (*doc)[i];
        // Presence is checked on the raw row, since the parsed struct cannot show whether a member
        // was written or merely left at its default.
        for (const char* member : {"coinReward", "gemReward", "giveSkin", "isFeatureUnlock", "isAreaReward",
                                   "skinName", "featureUnlock", "areaReward"})
            EXPECT_TRUE(raw.contains(member)) << member;
        const LevelUpReward& r = rows[i];
        // An absent member gives -1 here, a value that the checks for amounts above 0 would reject
        // in r.
        EXPECT_EQ(r.coinReward, raw.value("coinReward", -1)) << "read as written";
        EXPECT_EQ(r.gemReward, raw.value("gemReward", -1));
        EXPECT_GT(r.coinReward, 0);
        EXPECT_LE(r.coinReward, 100'000);
        EXPECT_GT(r.gemReward, 0);
        EXPECT_LE(r.gemReward, 50);
        if (i > 0) {
            // Equal neighbours pass, so a reward may stay level but must not drop. Row 0 has no
            // row before it.
            EXPECT_GE(r.coinReward, rows[i - 1].coinReward) << "coins rise with the level";
        }
        if (r.giveSkin) {
            ++skins;
            EXPECT_TRUE(given.insert(r.skinName).second) << "a skin is given once";
            EXPECT_NE(icons.FindSkin(r.skinName), nullptr) << "the screen has its picture";
        }
        if (r.isAreaReward) {
            EXPECT_NE(icons.FindArea(r.areaReward), nullptr);
        }
        if (r.isFeatureUnlock) {
            EXPECT_NE(icons.FindFeature(r.featureUnlock), nullptr);
        }
    }
    EXPECT_GE(skins, 1);
    // The division is whole, so 54 rows would allow 54 / 5 = 10 skins.
    EXPECT_LE(skins, static_cast<int>(rows.size()) / 5) << "skins come on a handful of rows";
}

TEST(LevelUpTablesDataTest, EveryPlayerUpgradeVariantHasFiveBoundedRisingSteps) {
    const auto doc = balance_json::Parse(Text(Data() / "titledata" / "PlayerUpgradesV1.json"), "upgrades");
    ASSERT_TRUE(doc && doc->is_object());
    for (const char* variant : {"upgradesData1", "upgradesData2", "upgradesData3"}) {
        SCOPED_TRACE(variant);
        using Row = StatesData::stateValues;
        const auto rows = balance_json::ListMember<Row>(*doc, variant, Row::Read);
        // Has to be an ASSERT, since rows[0] is read next and the loop also relies on the count,
        // running k from 1 to 5.
        ASSERT_EQ(rows.size(), 6u) << "the starting row and five levels";
        EXPECT_EQ(rows[0].speedCost + rows[0].stackingCost + rows[0].herdingCost, 0) << "the start is free";
        for (size_t k = 1; k < rows.size(); ++k) {
            SCOPED_TRACE("level " + std::to_string(k));
            const Row& r = rows[k];
            const Row& before = rows[k - 1];
            EXPECT_EQ(r.level, static_cast<int>(k));
            for (int cost : {r.speedCost, r.stackingCost, r.herdingCost}) {
                EXPECT_GT(cost, 0);
                EXPECT_LE(cost, 50'000);
            }
            // Costs are compared from level 2 on; level 1 only has to cost more than 0. The stats
            // below are compared from level 1, so the first purchase must already improve on the
            // starting row.
            if (k > 1) {
                EXPECT_GT(r.speedCost, before.speedCost);
                EXPECT_GT(r.stackingCost, before.stackingCost);
                EXPECT_GT(r.herdingCost, before.herdingCost);
            }
            EXPECT_GT(r.speed, before.speed);
            EXPECT_GT(r.stacking, before.stacking);
            EXPECT_GT(r.herding, before.herding);
            EXPECT_LE(r.speed, 10.0f);
            EXPECT_LE(r.stacking, 50);
            EXPECT_LE(r.herding, 20);
            for (int xp : {r.speedRewardXP, r.stackingRewardXP, r.herdingRewardXP}) EXPECT_GE(xp, 0);
        }
    }
}

}  // namespace
