// "MissionsData": a "$type"-first JSON list of the ten kinds, read back by class name alone.
#include "tests/goals/MissionTestWorld.h"

namespace goals_test {
namespace {

// Fixes the stored form of a mission set, so that sets already saved can still be read. OneOfEach
// supplies a mission of every kind; the tests write them through the container, compare the JSON
// down to member order and enum numbers, and read it back. Reading is looser than writing: it goes
// by the bare class name and drops entries it cannot build. The last test covers the container's
// own counting, copying and removing.
class MissionsDataFormatTest : public MissionTestWorld {};

// The order is that of the class names in the next test, and the tests pick missions by index: 4
// is the claimed selling mission, 8 the helper, 9 the area mission.
std::vector<std::shared_ptr<Mission>> OneOfEach() {
    auto harvest = Counter<HarvestingMissions>(40, 3);
    harvest->ItemType = ItemType::wheat;
    auto herd = Counter<HerdingMissions>(15);
    herd->AnimalType = AnimalType::sheep;
    auto collect = Counter<CollectProductMission>(20);
    collect->ItemType = ItemType::ostrichegg;
    auto cheese = Counter<CheeseMachineMission>(10);
    cheese->ItemType = ItemType::milkBottle;
    auto sell = Counter<CounterMission>(10, 10);
    sell->ItemType = ItemType::steak;
    sell->isCompleted = true;
    sell->isClaimed = true;
    auto booster = Counter<BoosterMission>(1);
    booster->ItemType = MissionBoosterType::CoinsBooster;
    auto collector = Counter<CoinCollecterMission>(228, 5);
    auto spender = Counter<CoinSpenderMission>(4000);
    auto helper = std::make_shared<HelperUpgradeMission>();
    helper->ID = UpgradeID::dateHelper;
    auto area = std::make_shared<UnlockAreaMission>();
    area->area = ExpandAreaTypes::OstrichArea;
    area->isCompleted = true;
    std::vector<std::shared_ptr<Mission>> all = {harvest, herd,      collect, cheese, sell,
                                                 booster, collector, spender, helper, area};
    // Every mission gets values derived from its index, so mixed-up entries show: mission 3 is
    // "Key3" with 30 coins, 3 experience and 1 gem.
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->name = "Key" + std::to_string(i);
        all[i]->reward = {static_cast<int>(10 * i), static_cast<int>(i), 1};
    }
    // Has to come after the loop, which would give it a name again.
    helper->name.clear();  // a helper kind without a text key
    return all;
}

TEST_F(MissionsDataFormatTest, TheSetIsWrittenTypeFirstWithTheTenClassNamesAndReadBack) {
    EXPECT_EQ(set().ToJson(), "[]");
    Give(OneOfEach());
    const std::string text = set().ToJson();
    const auto j = engine::OrderedJson::parse(text);
    const std::vector<std::string> types = {"HarvestingMissions, brimvale",
                                            "HerdingMissions, brimvale",
                                            "CollectProductMission, brimvale",
                                            "CheeseMachineMission, brimvale",
                                            "CounterMission, brimvale",
                                            "BoosterMission, brimvale",
                                            "CoinCollecterMission, brimvale",
                                            "CoinSpenderMission, brimvale",
                                            "Assets.Brimvale.Scripts.Missions.HelperUpgradeMission, brimvale",
                                            "Assets.Brimvale.Scripts.Missions.UnlockAreaMission, brimvale"};
    // Stops here on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(j.size(), types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(types[i]);
        // The ordered JSON type keeps the members as written, which is what makes the position of
        // "$type" testable.
        EXPECT_EQ(j[i].begin().key(), "$type");
        EXPECT_EQ(j[i]["$type"], types[i]);
    }
    EXPECT_EQ(
        j[0].dump(),
        R"({"$type":"HarvestingMissions, brimvale","name":"Key0","isCompleted":false,"isClaimed":false,)"
        R"("reward":{"coins":0,"xp":0,"gems":1},"ItemType":2,"Obtained":3,"Required":40})");
    // Enums are stored as plain numbers, so renumbering one would change the meaning of sets
    // already saved.
    EXPECT_EQ(j[1]["AnimalType"], 5);
    EXPECT_EQ(j[5]["ItemType"], 4);
    // The coin kinds track an amount without an item, so the field must be absent rather than hold
    // a default.
    EXPECT_EQ(j[6].dump().find("ItemType"), std::string::npos);
    EXPECT_EQ(j[8]["ID"], 59);
    EXPECT_EQ(j[9]["area"], 7);
    EXPECT_FALSE(j[9].contains("Obtained"));

    MissionsContainer back;
    ASSERT_TRUE(back.FromJson(text));
    // Comparing the text again covers every field of all ten kinds at once, including the empty
    // helper name.
    EXPECT_EQ(back.ToJson(), text);
    EXPECT_TRUE(back.GetMissions()[4]->isClaimed);
    EXPECT_EQ(back.GetMissionsOfType<CoinCollecterMission>().front()->Obtained(), 5);
}

// The module after the comma and the namespace before the last dot are ignored. Of the five
// entries, the unknown class is logged and dropped and the null is dropped, which leaves three; a
// null name does not cost the helper its place.
TEST_F(MissionsDataFormatTest, ReadingMatchesTheClassNameAloneInAnyMemberOrder) {
    MissionsContainer read;
    ASSERT_TRUE(read.FromJson(
        R"([{"$type":"CounterMission, OtherModule","Required":10,"ItemType":17,"name":"Sell","Obtained":4},)"
        R"({"$type":"Some.Namespace.UnlockAreaMission, x","area":3,"isCompleted":true},)"
        R"({"$type":"NoSuchMission, brimvale","name":"lost"},)"
        R"(null,)"
        R"({"$type":"HelperUpgradeMission","ID":50,"name":null}])"));
    ASSERT_EQ(read.Count(), 3);
    auto sell = read.GetMissionsOfType<CounterMission>().front();
    EXPECT_EQ(sell->ItemType, ItemType::cheese);
    EXPECT_EQ(sell->Obtained(), 4);
    EXPECT_EQ(sell->Required(), 10);
    EXPECT_EQ(read.GetMissionsOfType<UnlockAreaMission>().front()->area, ExpandAreaTypes::BactrianCamelArea);
    EXPECT_EQ(read.GetMissionsOfType<HelperUpgradeMission>().front()->ID, UpgradeID::DhCamelHerderHelper);
    EXPECT_TRUE(Logged("NoSuchMission"));

    // Text that is not a list must leave the container as it was, so the three missions read above
    // are still there after each attempt.
    for (const char* bad : {"", "[", "{}", "42", "null"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(read.FromJson(bad));
        EXPECT_EQ(read.Count(), 3);  // unchanged
    }
}

TEST_F(MissionsDataFormatTest, TheContainerCountsAndCopies) {
    // With no missions, both questions are answered with yes.
    EXPECT_TRUE(set().AllMissionCompleted());
    EXPECT_TRUE(set().AllMissionClaimed());
    auto all = OneOfEach();
    set().CopyMissions(all, true);
    // Passing true marks the copied missions as completed, since only two of the ten were before.
    // Claims are copied as they are.
    EXPECT_TRUE(set().AllMissionCompleted());
    EXPECT_FALSE(set().AllMissionClaimed());
    EXPECT_EQ(set().GetCompletedMissionCount(), 9);  // the selling mission is claimed
    set().RemoveMission(all[4]);
    EXPECT_EQ(set().Count(), 9);
    EXPECT_EQ(set().GetMissionsOfType<CounterMission>().size(), 0u);
    // Nine missions are left, and the helper and area missions are not trackers. The two coin
    // kinds do count as trackers although they have no item.
    EXPECT_EQ(set().GetMissionsOfType<IMissionItemTracker>().size(), 7u);
}

}  // namespace
}  // namespace goals_test
