// Progress reports, completions counted per day, and claims with the set's gem bonus.
#include "tests/goals/MissionTestWorld.h"

namespace goals_test {
namespace {

// Sends progress reports and claims to a mission manager whose set is handed over directly with
// Give, without the daily draw. A report finds its missions by kind and key, raises their
// counters, and on completion raises the day's count and the stored total; the changed set is then
// written to the preferences. Claims go through the mission first and the manager second. Since
// set_coin and set_gem add their argument, a negative coin amount is spending and is reported by
// the save manager itself.
class MissionHooksTest : public MissionTestWorld {
protected:
    void SetUp() override {
        MissionTestWorld::SetUp();
        // Has to follow the base set-up, which creates the save manager this call writes to.
        FinishTutorial();
    }
};

// 8 + 3 = 11 is kept as it is, not cut to the goal of 10. A completed mission takes no further
// progress, so the second report changes neither the counter nor the completion counts.
TEST_F(MissionHooksTest, ACounterOvershootsOnceAndThenStaysPut) {
    auto corn = Counter<HarvestingMissions>(10, 8);
    corn->ItemType = ItemType::corn;
    auto wheat = Counter<HarvestingMissions>(10);
    wheat->ItemType = ItemType::wheat;
    Give({corn, wheat});

    manager->UpdateHarvestingMission(ItemType::corn, 3);
    EXPECT_EQ(corn->Obtained(), 11);
    EXPECT_TRUE(corn->isCompleted);
    EXPECT_EQ(wheat->Obtained(), 0);
    // The report has already stored the set, with no separate save call.
    EXPECT_EQ(Stored(), set().ToJson());

    manager->UpdateHarvestingMission(ItemType::corn, 5);
    EXPECT_EQ(corn->Obtained(), 11);
    EXPECT_EQ(save->DailyMissionCount(), 1);
    EXPECT_EQ(PrefManager::MissionCompleteCount(), 1);
}

// Handing over the set does not write the key either, so its absence shows that none of the five
// unmatched reports saved anything.
TEST_F(MissionHooksTest, AReportWithoutAMatchingOpenMissionWritesNothing) {
    auto camels = Counter<HerdingMissions>(5);
    auto area = std::make_shared<UnlockAreaMission>();
    area->area = ExpandAreaTypes::GoatArea;
    auto helper = std::make_shared<HelperUpgradeMission>();
    helper->ID = UpgradeID::goatHelper;
    Give({camels, area, helper});

    manager->UpdateHerdingMission(AnimalType::goat, 5);
    manager->UpdateUnlockAreaMission(ExpandAreaTypes::CamelArea);
    manager->UpdateHelperUpgradegMission(UpgradeID::cowHerderHelper, 1);
    // These two kinds are missing from the set altogether, while the three reports above meet a
    // mission of their kind with another key.
    manager->UpdateSellingMission(ItemType::milkBottle, 1);
    manager->UpdateCoinCollectorMission(50);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MissionsData"));
    EXPECT_FALSE(area->isCompleted);
    EXPECT_FALSE(helper->isCompleted);

    manager->UpdateHelperUpgradegMission(UpgradeID::goatHelper, 1);  // one upgrade is enough
    EXPECT_TRUE(helper->isCompleted);
    manager->UpdateUnlockAreaMission(ExpandAreaTypes::GoatArea);
    EXPECT_TRUE(area->isCompleted);
    EXPECT_EQ(save->DailyMissionCount(), 2);
}

TEST_F(MissionHooksTest, OnlyTheFirstCoinMissionOfTheSetCounts) {
    auto spend1 = Counter<CoinSpenderMission>(100);
    auto spend2 = Counter<CoinSpenderMission>(100);
    Give({spend1, spend2});
    // An increase is not spending: the counter later reads 60 + 60 = 120 with nothing from this
    // call.
    save->set_coin(1000);
    save->set_coin(-60);  // the save manager reports the decrease
    save->set_coin(-60);
    EXPECT_EQ(spend1->Obtained(), 120);
    EXPECT_TRUE(spend1->isCompleted);
    save->set_coin(-60);  // the first is completed: nobody counts
    EXPECT_EQ(spend1->Obtained(), 120);
    EXPECT_EQ(spend2->Obtained(), 0);
}

// One report reaches all four booster missions of its type. The fourth completes like the others,
// but the day's count and the stored total stop at 3.
TEST_F(MissionHooksTest, CompletionsBeyondTheThirdOfADayAreNotCounted) {
    std::vector<std::shared_ptr<Mission>> four;
    for (int i = 0; i < 4; ++i) {
        auto b = Counter<BoosterMission>(1);
        b->ItemType = MissionBoosterType::CoinsBooster;
        four.push_back(b);
    }
    Give(four);
    manager->UpdateBoosterMission(MissionBoosterType::CoinsBooster, 1);
    EXPECT_TRUE(set().AllMissionCompleted());
    EXPECT_EQ(set().GetCompletedMissionCount(), 4);
    EXPECT_EQ(save->DailyMissionCount(), 3);
    EXPECT_EQ(PrefManager::MissionCompleteCount(), 3);
}

TEST_F(MissionHooksTest, ClaimsPayTheirRewardsAndTheLastAddsTheBonusOnce) {
    std::vector<std::shared_ptr<Mission>> three;
    for (int i = 0; i < 3; ++i) {
        auto m = Counter<CounterMission>(1, 1);
        m->isCompleted = true;
        m->reward = {100 * (i + 1), 10 * (i + 1), i + 1};
        three.push_back(m);
    }
    Give(three);
    // Adding the negated balance brings coins and gems to zero. Experience is left alone and
    // compared with its starting value instead.
    save->set_coin(-save->coin());
    save->set_gem(-save->gem());
    const int xp0 = save->xp();
    auto claim = [&](int i) {
        set().GetMissions()[i]->ClaimReward();
        manager->ClaimMission();
    };
    claim(0);
    EXPECT_EQ(save->coin(), 100);
    EXPECT_EQ(save->gem(), 1);
    EXPECT_EQ(save->xp(), xp0 + 10);
    claim(1);
    EXPECT_EQ(save->coin(), 300);
    EXPECT_EQ(save->gem(), 3);
    // The count covers missions that are completed but not yet claimed, so it falls with each
    // claim.
    EXPECT_EQ(set().GetCompletedMissionCount(), 1);
    claim(2);
    EXPECT_EQ(save->coin(), 600);
    // 1 + 2 + 3 gems from the missions and 50 for the whole set. The two earlier claims brought no
    // part of the bonus.
    EXPECT_EQ(save->gem(), 3 + 3 + 50);
    EXPECT_EQ(save->xp(), xp0 + 60);
    EXPECT_TRUE(set().AllMissionClaimed());
    EXPECT_EQ(Stored(), set().ToJson());
}

// With a factor of 3, 40 coins become 120 and 7 experience become 21, while the 2 gems stay 2.
TEST_F(MissionHooksTest, GiveRewardMultipliesCoinsAndExperienceButNotGems) {
    auto m = Counter<CounterMission>(1, 1);
    m->reward = {40, 7, 2};
    save->set_coin(-save->coin());
    save->set_gem(-save->gem());
    const int xp0 = save->xp();
    m->GiveReward(3);
    EXPECT_EQ(save->coin(), 120);
    EXPECT_EQ(save->xp(), xp0 + 21);
    EXPECT_EQ(save->gem(), 2);
}

}  // namespace
}  // namespace goals_test
