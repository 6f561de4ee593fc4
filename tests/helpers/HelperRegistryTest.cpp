// The helper registry: stats from the saved levels (top rows under the booster), the "Power Team"
// recount, the booster pad rule and the milking stations.
#include <gtest/gtest.h>

#include <functional>

#include "animals/MilkingAreaController.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "helpers/Helper.h"
#include "tests/helpers/HiringTestWorld.h"
#include "trade/UpgradeHelperBooster.h"

namespace {

class HelperRegistryTest : public helpers_test::HiringTestWorld {
  protected:
    float Speed(const HelperManager::Obj& o) { return o->GetComponent<engine::NavMeshAgent>()->speed; }
    float HostSpeed(const engine::Ref<Helper>& h) {
        return h->gameObject().GetComponent<engine::NavMeshAgent>()->speed;
    }
    // index picks the helper kind's table and level its row, counted from 0; row 5 is the last one
    // these tests use. The range is not checked here, so both must exist in the table.
    const HelperUpgradeManager::StateValues& RowOf(int index, int level) {
        return table->List(index)[static_cast<size_t>(level)];
    }
    UpgradeHelperBooster& Pad() { return *hub->helperBoosterManager.get(); }
    // Sets how many levels count as claimed; the recount takes its threshold from this.
    void ClaimPowerTeam(int levels) {
        save->data().AchievementData.AchievementsaveDictionary["Power Team"].ClaimedIndex = levels;
    }
};

TEST_F(HelperRegistryTest, SavedLevelsReachEveryKindHiredOrNot) {
    auto& up = save->data().upgradeSavedData;
    // Speed and herding get different levels, so each stat shows which row it came from: row 2 for
    // speed, row 3 for herd size.
    up.speedHHelperUp = 2;
    up.herdingHHelperUp = 3;
    up.capacityTomatoHelper = 2;  // capacity only: its speed stays at row 0
    up.speedSHelperUp = 9;        // past the last row: the last row
    reg->SetHelpersStates();

    // The helper is still hidden, so the stats must reach inactive objects as well.
    EXPECT_FALSE(reg->shCamelHerdingHelper->activeSelf());
    EXPECT_FLOAT_EQ(HostSpeed(reg->herdHelperScript), RowOf(2, 2).speed);
    EXPECT_EQ(reg->herdHelperHerdControl->maxHeadCount, RowOf(2, 3).herding);
    EXPECT_FLOAT_EQ(Speed(reg->tomatoHelper), RowOf(14, 0).speed);
    EXPECT_EQ(reg->tomatoHelper->GetComponent<StackHandler>()->maxPickAmount, RowOf(14, 2).stacking);
    EXPECT_FLOAT_EQ(Speed(reg->sellingHelper1), RowOf(0, 5).speed);
    EXPECT_EQ(reg->saleHelperStack->maxPickAmount, RowOf(0, 0).stacking);
    EXPECT_EQ(reg->sheepHerdControl->maxHeadCount, RowOf(9, 0).herding);

    // A hidden helper keeps what it was given once it is switched on.
    reg->SwitchOnHelper(UpgradeID::herdingHelper);
    // A frame for the start-up of the newly active components, which must not put other values
    // back.
    Frames(1);
    EXPECT_TRUE(reg->shCamelHerdingHelper->activeSelf());
    EXPECT_FLOAT_EQ(HostSpeed(reg->herdHelperScript), RowOf(2, 2).speed);
}

TEST_F(HelperRegistryTest, TheHubsHelperStatsReachTheRegistry) {
    save->data().upgradeSavedData.herdingHHelperUp = 3;
    hub->SetHelperStates();
    EXPECT_EQ(reg->herdHelperHerdControl->maxHeadCount, RowOf(2, 3).herding);
}

TEST_F(HelperRegistryTest, BoosterGivesTopRowsWithoutRecountAndItsEndRestoresTheLevels) {
    save->setUpgradeUnlockStatue(UpgradeID::cropHelper);  // keeps the pad
    Pad().gameObject().SetActive(true);
    // The saved levels are still 0 here, so a stat from row 5 can only come from the booster.
    Pad().AddBooster(UpgradeHelperBooster::kDurationSeconds);
    // Drops earlier log lines, so the check below sees only what the next call writes.
    engine::Debug::ClearCapture();
    reg->SetHelpersStates();
    EXPECT_FLOAT_EQ(Speed(reg->cornCropHelper), RowOf(1, 5).speed);
    EXPECT_EQ(reg->cornCropHelper->GetComponent<StackHandler>()->maxPickAmount, RowOf(1, 5).stacking);
    EXPECT_EQ(reg->goatHelperHerdControl->maxHeadCount, RowOf(3, 5).herding);
    EXPECT_FALSE(Logged("Power Team"));

    Seconds(UpgradeHelperBooster::kDurationSeconds + 2);  // the run ends
    ASSERT_FALSE(Pad().IsBoosterActive());
    reg->SetHelpersStates();
    EXPECT_FLOAT_EQ(Speed(reg->cornCropHelper), RowOf(1, 0).speed);
    EXPECT_EQ(reg->goatHelperHerdControl->maxHeadCount, RowOf(3, 0).herding);
    // The log was not cleared again, but it held no such line under the booster, so this one was
    // written afterwards.
    EXPECT_TRUE(Logged("Achievement count \"Power Team\" = 0"));
}

TEST_F(HelperRegistryTest, PowerTeamCountsKindsWhoseBothLevelsPassTheThreshold) {
    auto& up = save->data().upgradeSavedData;
    up.speedSHelperUp = 5;  // capacity 1: not above threshold 1
    up.capacitySHelperUp = 1;
    up.speedGHelperUp = 2;  // both above 1
    up.herdingGHelperUp = 2;
    up.speedTomatoHelper = 5;  // not a counted kind
    up.capacityTomatoHelper = 5;
    struct Case {
        int claimed;
        int count;
    };
    // The threshold is 1 with nothing claimed, so only the goat helper at 2 and 2 counts; one
    // claimed level raises it to at least 2, which levels of 2 do not pass.
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{3, 0}}) {
        ClaimPowerTeam(c.claimed);
        engine::Debug::ClearCapture();
        // A leftover value, so the result proves that the count starts over, even with three
        // levels claimed and nothing reported.
        reg->helpersCountForAchievement = 7;
        reg->HelpersUpgradeForAchievement();
        EXPECT_EQ(reg->helpersCountForAchievement, c.count) << c.claimed;
        // With three or more claimed levels nothing is reported.
        EXPECT_EQ(Logged("Achievement count \"Power Team\""), c.claimed < 3) << c.claimed;
    }
}

TEST_F(HelperRegistryTest, BoosterPadHidesWithNoHireOrEveryLevelAtTheTop) {
    Pad().gameObject().SetActive(true);
    reg->TurnHelperBoosterOff();
    EXPECT_FALSE(Pad().gameObject().activeSelf());

    save->setUpgradeUnlockStatue(UpgradeID::seller3);
    Pad().gameObject().SetActive(true);
    reg->TurnHelperBoosterOff();
    EXPECT_TRUE(Pad().gameObject().activeSelf());

    auto& up = save->data().upgradeSavedData;
    for (int i = 0; i < HelperUpgradeManager::kHelperCount; ++i) {
        const auto& index = HelperUpgradeManager::Index(i);
        if (i == 11) continue;  // the ostrich egg helper is left out of the rule
        // The index entry holds pointers to the save's member functions; std::invoke calls them on
        // save. Adding 5 to a fresh level of 0 reaches the top row for both stats.
        std::invoke(index.addSpeedLevel, save, 5);
        std::invoke(index.addSecondLevel, save, 5);
    }
    reg->TurnHelperBoosterOff();
    EXPECT_TRUE(Pad().gameObject().activeSelf()) << "the third sales helper's levels are still low";
    // These two levels lie outside the loop's list, so they are written straight into the saved
    // data; one kind below the top is enough to keep the pad.
    up.speedSelling3Helper = 5;
    up.capacitySelling3Helper = 5;
    reg->TurnHelperBoosterOff();
    EXPECT_FALSE(Pad().gameObject().activeSelf());
}

TEST_F(HelperRegistryTest, MilkHelpersShowAsManyAsAskedAndNoneForZero) {
    reg->setMilkHelpers(0);
    for (auto& m : reg->milkingHelpers) EXPECT_FALSE(m->activeSelf());
    save->setUpgradeUnlockStatue(UpgradeID::milker1);
    save->setUpgradeUnlockStatue(UpgradeID::milker2);
    hub->milkingAreaController->applyMilkHelpers();  // the milking area counts the two hired
    // Two hired fill the list from the front: entries 0 and 1 show, entry 2 stays hidden.
    EXPECT_TRUE(reg->milkingHelpers[0]->activeSelf());
    EXPECT_TRUE(reg->milkingHelpers[1]->activeSelf());
    EXPECT_FALSE(reg->milkingHelpers[2]->activeSelf());
}

}  // namespace
