// The authored experience and player-upgrade tables cover what play can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include "tests/support/SourceDir.h"

namespace {

using nlohmann::json;

std::filesystem::path TitleData() {
    return testsupport::SourceDir() / "data" / "titledata";
}

// A file that cannot be opened yields empty text, on which json::parse throws, so a missing table
// fails the test instead of passing as empty.
json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// Ignores case, so "xp", "XP" and "bonusXp" all match. The size check keeps size() - 2 from
// wrapping around on shorter names.
bool EndsWithXp(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.size() >= 2 && name.compare(name.size() - 2, 2, "xp") == 0;
}

// The experience a data set pays: every number under a member whose name ends in "xp".
long long PaidExperience(const json& j) {
    // A matching number is added and other values are searched further:
    // {"xp":5,"list":[{"bonusXp":10},{"coins":3}]} gives 5 + 10 = 15. A bare number, text or null
    // adds 0.
    long long sum = 0;
    if (j.is_object()) {
        for (const auto& [key, value] : j.items())
            sum += value.is_number() && EndsWithXp(key) ? value.get<long long>() : PaidExperience(value);
    } else if (j.is_array()) {
        for (const auto& value : j) sum += PaidExperience(value);
    }
    return sum;
}

TEST(XpTablesTest, TheExperienceTableOutlastsAllTheExperienceThePlayerCanEarn) {
    const json levels = Read(TitleData() / "LevelXpV1.json");
    ASSERT_TRUE(levels.is_array());
    long long table = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_GT(levels[i].at("xp").get<int>(), 0) << "row " << i << ": a 0 row levels up on every award";
        table += levels[i].at("xp").get<int>();
    }
    long long earnable = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TitleData())) {
        const std::string name = entry.path().stem().string();
        // The season pass keeps its own points; the level table is what is being checked.
        if (name == "LevelXpV1" || name.rfind("SeasonPass", 0) == 0) continue;
        // Each remaining entry of the folder is parsed, so all of them must hold valid JSON.
        earnable += PaidExperience(Read(entry.path()));
    }
    // Equality is not enough: with rows of 100, 150 and 200, a player earning exactly 450 would
    // complete the last row and have none left.
    EXPECT_GT(table, earnable) << "a player who earns everything stays within the table";

    const json rewards = Read(TitleData() / "LevelUpRewardsDataV2.json");
    // Requirement rows start at level 0 and rewards at level 1, so three rewards reach level 3,
    // whose requirement is the fourth row.
    EXPECT_GE(levels.size(), rewards.size() + 1) << "every rewarded level has a requirement";
}

TEST(XpTablesTest, EveryPlayerUpgradeVariantHasTheLevelsZeroToFive) {
    const json upgrades = Read(TitleData() / "PlayerUpgradesV1.json");
    for (const char* variant : {"upgradesData1", "upgradesData2", "upgradesData3"}) {
        SCOPED_TRACE(variant);
        const json& rows = upgrades.at(variant);
        // This stops the test before rows[k] could read past the end, which is undefined for a
        // const json array.
        ASSERT_EQ(rows.size(), 6u);
        for (int k = 0; k <= 5; ++k) {
            EXPECT_EQ(rows[k].at("level").get<int>(), k);
            EXPECT_GT(rows[k].at("speed").get<float>(), 0);
            EXPECT_GT(rows[k].at("stacking").get<int>(), 0);
            EXPECT_GT(rows[k].at("herding").get<int>(), 0);
            if (k > 0) {
                // Equal speeds on neighbouring levels pass; only a drop fails. Stacking and
                // herding are checked just for being positive.
                EXPECT_GE(rows[k].at("speed").get<float>(), rows[k - 1].at("speed").get<float>());
            }
        }
    }
}

}  // namespace
