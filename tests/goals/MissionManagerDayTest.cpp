// The day's set: none before the tutorial ends, kept across starts within the day, renewed on
// another day of the month.
#include "core/AnimalType.h"
#include "tests/goals/MissionTestWorld.h"

namespace goals_test {
namespace {

// Follows the day's mission set over several starts of the farm, under a simulated clock that
// begins on 5 May 2024 at 08:00 UTC. A start is StartManager followed by Init, which keeps the
// stored set if its day number matches and its text can be read, and otherwise draws a new one.
// Drawing uses scripted rolls, and a roll without a script is a failure, so an Init with nothing
// scripted also proves that nothing was drawn.
class MissionDayTest : public MissionTestWorld {
protected:
    // A new farm's set: harvesting corn (40), the area mission, a time booster.
    void ScriptNewFarmSet() { Script({{0, 5, 0}, {0, 4, 0}, {4, 8, 4}, {0, 3, 0}, {0, 5, 3}}); }
};

// No rolls are scripted, so Init must not draw a set here. With an empty set the reports have
// nothing to count, and not even an empty list is stored.
TEST_F(MissionDayTest, BeforeTheTutorialEndsTheSetIsEmptyAndEveryHookDoesNothing) {
    manager->Init(nullptr);
    EXPECT_EQ(set().Count(), 0);
    manager->UpdateHarvestingMission(ItemType::corn, 5);
    manager->UpdateHerdingMission(AnimalType::camel, 1);
    manager->UpdateCollectProductMission(ItemType::chickenEgg, 1);
    manager->UpdateCheeseMachineMission(ItemType::cheese, 1);
    manager->UpdateSellingMission(ItemType::milkBottle, 1);
    manager->UpdateHelperUpgradegMission(UpgradeID::cropHelper, 1);
    manager->UpdateUnlockAreaMission(ExpandAreaTypes::CamelArea);
    manager->UpdateCoinCollectorMission(100);
    manager->UpdateCoinSpenderMission(100);
    manager->UpdateBoosterMission(MissionBoosterType::TimeBooster, 1);
    save->set_coin(500);
    save->set_coin(-200);  // the save manager's own spender report
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MissionsData"));
    EXPECT_EQ(save->DailyMissionCount(), 0);
    // No window is attached, so all the reports above have run without one.
    EXPECT_FALSE(manager->UI);
}

TEST_F(MissionDayTest, TheSameDayKeepsTheSetAndAnotherDayMakesANewOne) {
    FinishTutorial();
    // Gives the area mission a family that can grow: the first camel area is open and shCamelArea5
    // is still locked.
    Unlock({mapArea::shCamelArea1});
    ScriptNewFarmSet();
    manager->Init(nullptr);
    ASSERT_EQ(set().Count(), 3);
    EXPECT_EQ(PrefManager::MissionDay(), 5);
    manager->UpdateHarvestingMission(ItemType::corn, 40);  // completes the first
    manager->UpdateBoosterMission(MissionBoosterType::TimeBooster, 1);
    set().GetMissions()[0]->ClaimReward();
    // The claim is already in this text although the manager's ClaimMission was not called; the
    // next start reads the first mission as claimed.
    const std::string made = Stored();
    EXPECT_EQ(save->DailyMissionCount(), 2);

    w().simulatedClock()->Jump(15 * 3600);  // 23:00, the same UTC day
    Frames(1);
    StartManager();
    // No rolls are queued, so this start has to take the set from the stored text.
    manager->Init(nullptr);
    EXPECT_EQ(set().ToJson(), made);
    EXPECT_TRUE(set().GetMissions()[0]->isClaimed);
    EXPECT_TRUE(set().GetMissions()[2]->isCompleted);
    EXPECT_EQ(save->DailyMissionCount(), 2);

    w().simulatedClock()->Jump(2 * 3600);  // 01:00 on the 6th
    Frames(1);
    StartManager();
    // {0, 5, 4} picks the selling kind and {0, 16, 0} its row, {0, 3, 2} picks the spender and {4,
    // 6, 5} its goal of 5000, and {0, 5, 0} is the booster row.
    Script({{0, 5, 4}, {0, 16, 0}, {0, 3, 2}, {4, 6, 5}, {0, 5, 0}});  // selling, spender, trough
    manager->Init(nullptr);
    EXPECT_EQ(PrefManager::MissionDay(), 6);
    EXPECT_EQ(save->DailyMissionCount(), 0);
    ASSERT_EQ(set().Count(), 3);
    EXPECT_NE(dynamic_cast<CounterMission*>(set().GetMissions()[0].get()), nullptr);
    EXPECT_FALSE(set().GetMissions()[0]->isClaimed);
    EXPECT_EQ(Stored(), set().ToJson());
}

// Only the day number is compared. The stored 5 from May equals the 5 of June, so the old set is
// kept and no roll is asked for.
TEST_F(MissionDayTest, TheDayIsTheDayOfTheMonth) {
    FinishTutorial();
    Unlock({mapArea::shCamelArea1});
    ScriptNewFarmSet();
    manager->Init(nullptr);
    const std::string made = Stored();

    w().simulatedClock()->SetUtcTicks(
        engine::UtcTicksFromCivil(2024, 6, 5, 9, 0, 0));  // a month on, no start between
    StartManager();
    manager->Init(nullptr);
    EXPECT_EQ(Stored(), made);
    EXPECT_EQ(set().ToJson(), made);
}

// A matching day is not enough to skip the draw: the text is empty, so there is no set to keep.
TEST_F(MissionDayTest, AnEmptyStoredTextOrAnotherDayAlwaysMakesANewSet) {
    FinishTutorial();
    PrefManager::set_MissionDay(5);  // today, but nothing stored
    ScriptNewFarmSet();
    Unlock({mapArea::shCamelArea1});
    manager->Init(nullptr);
    EXPECT_EQ(set().Count(), 3);
}

// The three texts fail in different ways: one is no JSON, one is an object and one is null. Each
// is copied to a second key before the new set takes its place.
TEST_F(MissionDayTest, AStoredTextThatIsNotAListGivesANewSetAndIsKeptAside) {
    FinishTutorial();
    Unlock({mapArea::shCamelArea1});
    for (const std::string bad : {"not json", "{\"name\":\"x\"}", "null"}) {
        SCOPED_TRACE(bad);
        PrefManager::set_MissionsData(bad);
        PrefManager::set_MissionDay(5);
        // Removes the copy from the pass before, so that each pass has to make its own.
        engine::PlayerPrefs::DeleteKey("MissionsData_unreadable");
        ScriptNewFarmSet();
        StartManager();
        manager->Init(nullptr);
        EXPECT_EQ(set().Count(), 3);
        EXPECT_EQ(engine::PlayerPrefs::GetString("MissionsData_unreadable", ""), bad);
        EXPECT_TRUE(Logged("is not a mission list"));
        EXPECT_EQ(Stored(), set().ToJson());
    }
}

}  // namespace
}  // namespace goals_test
