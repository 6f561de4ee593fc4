// The generators over a table of farms and scripted rolls.
#include <functional>
#include <vector>

#include "tests/goals/MissionTestWorld.h"

namespace goals_test {
namespace {

// Runs the mission generators of MissionDataSO on farms shaped by unlocked areas and helper
// levels, with the random rolls scripted. The table test clears the unlocks for each row, queues
// the row's rolls, calls one generator and reduces the mission to a Made by way of its JSON, so
// that missions of different classes compare by the same four fields. The fixture checks the range
// of each roll asked for, so an entry {lo, hi, value} tests the request as well as the answer. The
// later tests look at typed missions and change saved levels, prices or templates first.
struct Made {
    std::string kind;  // the "$type" class name
    int key = -1;      // the key field as an integer; -1 for none
    int required = -1;
    std::string name;
};

// The mission is written as a one-element list and read back, so the check sees the fields a
// stored set would hold. The "$type" value has the form "HarvestingMissions, brimvale", and the
// part before the comma is kept.
Made Describe(const std::shared_ptr<Mission>& m) {
    const engine::OrderedJson j = engine::OrderedJson::parse(engine::Json::Write(std::vector{m}))[0];
    Made out;
    out.kind = j["$type"].get<std::string>();
    out.kind = out.kind.substr(0, out.kind.find(','));
    // The kinds name their key field differently. A coin spender mission has none of these, so its
    // key stays -1, as its expected rows say.
    for (const char* k : {"ItemType", "AnimalType", "ID", "area"})
        if (j.contains(k)) out.key = j[k].get<int>();
    // An area mission has no goal to count towards, so -1 is what its rows expect here.
    if (j.contains("Required")) out.required = j["Required"].get<int>();
    out.name = j["name"].is_null() ? "" : j["name"].get<std::string>();
    return out;
}

// One row: the areas open on an otherwise locked farm, the rolls in the order the generator must
// ask for them, the generator to call and the mission it must give.
struct Case {
    const char* what;
    std::vector<mapArea> unlocked;
    std::vector<Roll> rolls;
    std::function<std::shared_ptr<Mission>(MissionDataSO&)> make;
    Made expected;
};

class MissionGeneratorsTest : public MissionTestWorld {};

// A roll that hits a row the farm cannot serve is repeated below that row, until row 0 ends the
// walk. In the first case 3 fails, then 1 out of [0, 3) fails, then [0, 1) can give only 0, which
// is corn; the last roll, 4 out of [4, 8), makes the goal 4 x 10 = 40.
TEST_F(MissionGeneratorsTest, GeneratorsShapeTheMissionToTheFarm) {
    using M = MissionDataSO;
    const int corn = static_cast<int>(ItemType::corn);
    const int milk = static_cast<int>(ItemType::milkBottle);
    // Goals scale with the number of areas of a family, where the first area adds nothing to the
    // base of 1. Camel areas 2 and 4 give 5 x (1 + 2) = 15 to herd, chicken areas 1 and 2 give 10
    // x (1 + 1) = 20 eggs to sell, and dhCamelArea2 gives 5 x (1 + 2) = 15 cheese.
    const std::vector<Case> cases = {
        {"new farm: corn, 40",
         {},
         {{0, 4, 3}, {0, 3, 1}, {0, 1, 0}, {4, 8, 4}},
         [](M& d) { return d.GetHarvestingMission(); },
         {"HarvestingMissions", corn, 40, "MissionHarvestCorn"}},
        {"new farm: corn, 70",
         {},
         {{0, 4, 0}, {4, 8, 7}},
         [](M& d) { return d.GetHarvestingMission(); },
         {"HarvestingMissions", corn, 70, "MissionHarvestCorn"}},
        {"wheat grown: 10 x [5, 8)",
         {mapArea::WheatAreaNew1},
         {{0, 4, 3}, {5, 8, 5}},
         [](M& d) { return d.GetHarvestingMission(); },
         {"HarvestingMissions", static_cast<int>(ItemType::wheat), 50, "MissionHarvestWheat"}},
        {"camels: 5 x (1 + further camel areas)",
         {mapArea::shCamelArea2, mapArea::shCamelArea4},
         {{0, 5, 0}},
         [](M& d) { return d.GetHerdingMission(); },
         {"HerdingMissions", static_cast<int>(AnimalType::camel), 15, "MissionHerdCamels"}},
        {"new farm sells camel milk",
         {},
         {{0, 16, 0}},
         [](M& d) { return d.GetSellingMission(); },
         {"CounterMission", milk, 10, "MissionSellCamelMilk"}},
        {"failed row 15 re-rolls in [0, 15): a lower row wins",
         {mapArea::chickenArea1, mapArea::chickenArea2},
         {{0, 16, 15}, {0, 15, 4}},
         [](M& d) { return d.GetSellingMission(); },
         {"CounterMission", static_cast<int>(ItemType::chickenEgg), 20, "MissionSellChickenEggs"}},
        {"failed row 1 ends at row 0",
         {},
         {{0, 16, 1}, {0, 1, 0}},
         [](M& d) { return d.GetSellingMission(); },
         {"CounterMission", milk, 10, "MissionSellCamelMilk"}},
        {"area mission: camels while shCamelArea5 is locked",
         {mapArea::shCamelArea1, mapArea::chickenArea1},
         {},
         [](M& d) { return d.GetAreaMission(); },
         {"Assets.Brimvale.Scripts.Missions.UnlockAreaMission", 0, -1, "ExpandMissionshCamel"}},
        {"area mission: the first family that can grow",
         {mapArea::shCamelArea1, mapArea::shCamelArea5, mapArea::chickenArea1},
         {},
         [](M& d) { return d.GetAreaMission(); },
         {"Assets.Brimvale.Scripts.Missions.UnlockAreaMission", 1, -1, "ExpandMissionchicken"}},
        {"booster roll 3: time booster, whatever is unlocked",
         {},
         {{0, 5, 3}},
         [](M& d) { return d.GetBoosterCollecterMission(); },
         {"BoosterMission", 3, 1, "MissionTimeBooster"}},
        {"booster roll 1 without the cheese machine: two trough fills",
         {},
         {{0, 5, 1}},
         [](M& d) { return d.GetBoosterCollecterMission(); },
         {"BoosterMission", 0, 2, "MissionFillTrough"}},
        {"booster roll 1 with the cheese machine",
         {mapArea::cheeseMachineArea1},
         {{0, 5, 1}},
         [](M& d) { return d.GetBoosterCollecterMission(); },
         {"BoosterMission", 1, 1, "MissionCheeseBooster"}},
        {"coin spender 4000",
         {},
         {{4, 6, 4}},
         [](M& d) { return d.GetCoinSpenderMission(); },
         {"CoinSpenderMission", -1, 4000, "MissionSpendCoins"}},
        {"coin spender 5000",
         {},
         {{4, 6, 5}},
         [](M& d) { return d.GetCoinSpenderMission(); },
         {"CoinSpenderMission", -1, 5000, "MissionSpendCoins"}},
        {"cheese made: 5 x (camel + two-humped camel counts)",
         {mapArea::dhCamelArea2},
         {{0, 2, 0}},
         [](M& d) { return d.GetCheeseMission(); },
         {"CheeseMachineMission", static_cast<int>(ItemType::cheese), 15, "MissionMakeCheese"}},
        {"ostrich eggs need the ostrich area",
         {},
         {{0, 2, 1}},
         [](M& d) { return d.GetProductCollectionMission(); },
         {"CollectProductMission", static_cast<int>(ItemType::chickenEgg), 10, "MissionCollectChickenEggs"}},
    };
    // The rows share one save and one set of templates, so each row has to begin by undoing what
    // the row before it left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the wheat area of the third row would still be open in the rows after
        // it.
        save->data().areaUnlockData = {};
        for (mapArea a : c.unlocked) save->setAreaUnlockStatue(a);
        rolls.assign(c.rolls.begin(), c.rolls.end());
        const Made got = Describe(c.make(*templates));
        // A roll left over means the generator stopped earlier than the row says. The queue is
        // then emptied, so that the last row is not reported a second time by TearDown.
        EXPECT_TRUE(rolls.empty()) << rolls.size() << " rolls left";
        rolls.clear();
        EXPECT_EQ(got.kind, c.expected.kind);
        EXPECT_EQ(got.key, c.expected.key);
        EXPECT_EQ(got.required, c.expected.required);
        EXPECT_EQ(got.name, c.expected.name);
    }
}

// A roll can name a row the generator has no rule for. Such a row gives the camel mission of row 0
// at once, even though sheep and cows are open on this farm.
TEST_F(MissionGeneratorsTest, ExtraHerdingTemplatesFallToRowZero) {
    // The authored list has five rows, so this adds a default one at index 5 and widens the roll
    // to [0, 6).
    templates->_herdingMissionsData.resize(6);
    Unlock({mapArea::sheepArea1, mapArea::cowArea1});
    Script({{0, 6, 5}});  // above every row: no re-roll
    auto m = templates->GetHerdingMission();
    EXPECT_EQ(m->AnimalType, AnimalType::camel);
    // No camel area beyond the first is open, so the goal is 5 x 1.
    EXPECT_EQ(m->Required(), 5);
}

// Helper upgrades walk down from the rolled row like the other missions, but a row can also fail
// because its helper has reached level 5.
TEST_F(MissionGeneratorsTest, HelperUpgradeMissionsFollowLevelsAndAreas) {
    // Row 0 is the corn helper whatever its level.
    save->set_capacityCHelperUp(5);
    Script({{0, 8, 0}});
    auto corn = templates->GetHelperUpgradeMission();
    EXPECT_EQ(corn->ID, UpgradeID::cropHelper);
    EXPECT_EQ(corn->name, "CornHelperUpgrade");
    // The reward comes from the one template shared by the helper missions, not from the row.
    EXPECT_EQ(corn->reward, templates->HelperUpgradeMissionData.reward);

    // The sheep herder at level 4 still qualifies; at 5 the walk re-rolls below it.
    Unlock({mapArea::sheepArea1, mapArea::goatsArea1});
    save->set_herdingSheepHelperUp(4);
    Script({{0, 8, 7}});
    EXPECT_EQ(templates->GetHelperUpgradeMission()->ID, UpgradeID::sheepHerderHelper);
    // The setter adds to the level, so 4 becomes 5 here.
    save->set_herdingSheepHelperUp(1);
    // Row 7 no longer qualifies, so the next roll is drawn from [0, 7) and 4 lands on the goat
    // helper, whose area was opened above.
    Script({{0, 8, 7}, {0, 7, 4}});
    auto goat = templates->GetHelperUpgradeMission();
    EXPECT_EQ(goat->ID, UpgradeID::goatHelper);
    EXPECT_EQ(goat->name, "GoatHerdingHelperUpgrade");
}

// The goal is a sum of rolled amounts times product prices. Camel milk takes part on a new farm,
// and cow milk joins with its own roll once cowArea1 is open.
TEST_F(MissionGeneratorsTest, CoinCollectorGoalComesFromProductPrices) {
    auto* hub = w().CreateGameObject("GameManager")->AddComponent<GameManager>();
    // The milk bottle is listed twice on purpose: the first price, 12, is the one used, and 99
    // must not show up in a goal.
    hub->byProductData->data = {
        {ItemType::milkBottle, 12}, {ItemType::milkCow, 13}, {ItemType::milkBottle, 99}};
    Script({{1, 20, 19}});
    EXPECT_EQ(templates->GetCoinCollecterMission()->Required(), 19 * 12);
    Script({{1, 20, 1}});
    EXPECT_EQ(templates->GetTotalOrderCoinValue(), 12);

    Unlock({mapArea::cowArea1});
    // The second roll has its own range, [5, 10). The total is 2 x 12 + 9 x 13 = 141.
    Script({{1, 20, 2}, {5, 10, 9}});
    EXPECT_EQ(templates->GetTotalOrderCoinValue(), 2 * 12 + 9 * 13);
}

// The argument is a row of the selling list, and the answer is 1 plus the further areas open in
// that row's family. Camel areas 2 to 5 make row 0 answer 5; rows 11 and 10 have one further area
// each and answer 2.
TEST_F(MissionGeneratorsTest, AreaCountsAndCounterIcons) {
    Unlock({mapArea::shCamelArea2, mapArea::shCamelArea3, mapArea::shCamelArea4, mapArea::shCamelArea5,
            mapArea::dhCamelArea3, mapArea::OlivesArea2, mapArea::goatsArea1});
    EXPECT_EQ(templates->GetSellingItemCount(0), 5);
    EXPECT_EQ(templates->GetSellingItemCount(11), 2);
    EXPECT_EQ(templates->GetSellingItemCount(10), 2);
    EXPECT_EQ(templates->GetSellingItemCount(1), 1);  // goatsArea1 is not a further area
    EXPECT_EQ(templates->GetSellingItemCount(6), 1);  // no family

    // The first list with a named template that has an icon wins.
    templates->_sellingMissionsData[0].icon = "";
    // The herding template takes over the name of the selling template whose icon was just
    // emptied, so the lookup has to pass a match without an icon and go on to the next list.
    templates->_herdingMissionsData[0].name = templates->_sellingMissionsData[0].name;
    templates->_herdingMissionsData[0].icon = "FromHerding";
    EXPECT_EQ(templates->GetCounterIcon(templates->_sellingMissionsData[0].name), "FromHerding");
    EXPECT_EQ(templates->GetCounterIcon("MissionHarvestCorn"), "MissionIconCorn");
    EXPECT_EQ(templates->GetCounterIcon("NoSuchTemplate"), "");
}

}  // namespace
}  // namespace goals_test
