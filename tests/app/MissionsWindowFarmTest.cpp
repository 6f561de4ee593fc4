// The missions window in the whole farm, opened from the HUD: the rows in their looks with the
// claimable ones first, the header's count and countdown, the claims with the set's bonus, and a
// window closed with nothing left running.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AdjustLocalizedText.h"
#include "core/CounterMission.h"
#include "core/HelperUpgradeMission.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UnlockAreaMission.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "goals/MissionView.h"
#include "goals/MissionsWindow.h"
#include "tests/app/HudFarmWorld.h"

namespace {

using Assets::Brimvale::Scripts::Missions::HelperUpgradeMission;
using Assets::Brimvale::Scripts::Missions::Mission;
using Assets::Brimvale::Scripts::Missions::UnlockAreaMission;
using Assets::Brimvale::Scripts::UI::MissionsWindow;
using Assets::Brimvale::Scripts::UI::MissionView;

// Each test loads the whole farm, fills the manager's list by hand with Set, then presses the HUD
// button through Open. Rows and claims are read back from the live window, so the order is Set,
// clock and save values first, then Open.
class MissionsWindowFarmTest : public app_test::HudFarmWorld {
  protected:
    // The tutorial flag is saved before LoadFarm so that the farm loads with it set; manager and
    // window are looked up only afterwards, as they belong to the loaded farm. A fatal assertion
    // here keeps the test body from running.
    void SetUp() override {
        HudFarmWorld::SetUp();
        save->set_tutorialCompleted(1);
        LoadFarm();
        manager = MissionManager::instance.get();
        ASSERT_NE(manager, nullptr);
        window = w().FindObjectOfType<MissionsWindow>(true);
        ASSERT_NE(window, nullptr);
    }
    // Sells milk: Required 5, obtained so far; done marks it completed.
    static std::shared_ptr<Mission> Milk(int obtained, bool done, int gems) {
        auto m = std::make_shared<CounterMission>();
        m->name = "MissionSellCamelMilk";
        m->set_Required(5);
        m->set_Obtained(obtained);
        // Completion is set apart from the count, so passing 5 obtained without done would not
        // make the row claimable here.
        m->isCompleted = done;
        // The third reward value is the gems, the one the tests vary and add up.
        m->reward = {10, 5, gems};
        return m;
    }
    // Replaces whatever missions the farm loaded with. The same shared objects go in, so a test
    // can compare a row's mission with its own pointer and see isClaimed change.
    void Set(const std::vector<std::shared_ptr<Mission>>& list) {
        manager->missions->ClearMissions();
        for (const auto& m : list) manager->missions->AddMission(m);
    }
    // A failed assertion here leaves only this helper, not the calling test. The single frame lets
    // the opened window settle before its rows are read.
    void Open() {
        ASSERT_TRUE(engine::ui::press("MissionBtn"));
        Frames(1);
        ASSERT_TRUE(window->gameObject().activeSelf());
    }
    // The rows shown, top first.
    std::vector<MissionView*> Rows() const {
        std::vector<MissionView*> out;
        // With no holder the loop is skipped and the result is empty. The pointers returned last
        // only until the list is rebuilt, so callers fetch them again after a claim.
        engine::Transform* holder = window->missionHolder.get();
        for (int i = 0; holder && i < holder->childCount(); ++i) {
            engine::GameObject& row = holder->GetChild(i)->gameObject();
            // Rows destroyed by a rebuild may still hang under the holder and must not be counted
            // with the new ones.
            if (!row.destroyed())
                if (auto* v = row.GetComponent<MissionView>()) out.push_back(v);
        }
        return out;
    }
    // Puts the game clock at hh:mm:ss UTC today.
    void ClockAt(int h, int m, int s) {
        const engine::DateTime now = TimeDifferenceManager::UtcNow();
        const engine::DateTime target = now.Date().Add(engine::TimeSpan(0, h, m, s));
        // Moves the clock by the difference, which may be negative: from 20:00:00 to 18:30:05 it
        // goes back 1:29:55, staying on the same date.
        w().simulatedClock()->SetUtcTicks(w().simulatedClock()->UtcTicks() + (target - now).Ticks());
    }
    MissionManager* manager = nullptr;
    MissionsWindow* window = nullptr;
};

TEST_F(MissionsWindowFarmTest, RowsShowTheirLooksClaimableFirstUnderTheDaysCountAndCountdown) {
    auto first = Milk(5, true, 3);
    auto open = Milk(2, false, 4);
    auto helper = std::make_shared<HelperUpgradeMission>();
    helper->ID = UpgradeID::cropHelper;
    helper->isCompleted = true;
    helper->reward = {0, 0, 6};
    Set({first, open, helper});
    save->set_DailyMissionCount(2);
    // set_gem adds to the balance, so the argument is the gap up to 999; the later call with 1
    // makes it 1000.
    save->set_gem(999 - save->gem());
    ClockAt(18, 30, 5);
    Open();

    const std::vector<MissionView*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The list was first, open, helper. Both completed missions go above the open one, and the
    // later of them ends on top.
    EXPECT_EQ(rows[0]->m_Mission, helper) << "the later claimable row is moved up last";
    EXPECT_EQ(rows[1]->m_Mission, first);
    EXPECT_EQ(rows[2]->m_Mission, open);

    MissionView* openRow = rows[2];
    EXPECT_EQ(openRow->progressText->text, "2/5");
    // 2 of 5 obtained gives a fill of 0.4.
    EXPECT_FLOAT_EQ(openRow->progressBarFill->fillAmount(), 0.4f);
    EXPECT_TRUE(openRow->normalState->activeSelf());
    EXPECT_FALSE(openRow->claimBtn->gameObject().activeSelf());
    EXPECT_EQ(openRow->gemsDisplay->text, "4");
    EXPECT_FALSE(rows[0]->progressBar->activeInHierarchy()) << "an upgrade mission has no count";
    EXPECT_FALSE(rows[0]->normalState->activeSelf());
    EXPECT_TRUE(rows[0]->claimBtn->gameObject().activeSelf());
    EXPECT_FALSE(rows[0]->claimedState->activeSelf());
    EXPECT_FALSE(rows[1]->missionText->gameObject().GetComponent<engine::Text>()->text.empty());

    EXPECT_EQ(window->dailyMissionLeftText->text, "2/3");
    EXPECT_NEAR(window->dailyMissionBar->fillAmount(), 2.0f / 3.0f, 1e-5f);
    // 18:30:05 leaves 05:29:55 until midnight UTC; the clock has moved on slightly by the time the
    // text is read, so it already shows a second less.
    EXPECT_EQ(window->dailyMissionTimeDisplay->text, "05:29:54");
    Seconds(1.0);
    EXPECT_EQ(window->dailyMissionTimeDisplay->text, "05:29:53");
    EXPECT_FALSE(window->buyAllBtn->interactable) << "999 gems";
    save->set_gem(1);
    // The window is redrawn after the gem change, before the button is checked again.
    window->Populate();
    EXPECT_TRUE(window->buyAllBtn->interactable) << "1000 gems";
}

TEST_F(MissionsWindowFarmTest, EachClaimRedrawsTheListAndTheLastPaysTheBonusOnce) {
    auto a = Milk(5, true, 3);
    auto area = std::make_shared<UnlockAreaMission>();
    area->isCompleted = true;
    area->reward = {0, 0, 4};
    auto b = Milk(5, true, 5);
    Set({a, area, b});
    Open();
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_FALSE(Rows()[1]->progressBar->activeInHierarchy()) << "an area mission has no count";
    // The balance is taken before any claim, so the later sums cover exactly the three rewards and
    // the bonus.
    const int gems = save->gem();

    for (int claim = 0; claim < 3; ++claim) {
        SCOPED_TRACE(claim);
        MissionView* top = Rows()[0];
        // Holding the mission by shared pointer keeps it readable after the claim destroys its
        // row.
        const std::shared_ptr<Mission> mission = top->m_Mission;
        ASSERT_FALSE(mission->isClaimed) << "claimable rows come first";
        ASSERT_TRUE(engine::ui::press("MissionHolder/" + top->gameObject().name + "/ClaimBtn"));
        EXPECT_TRUE(mission->isClaimed);
        // Checked before the next frame runs; after that the old row pointer is not used again.
        EXPECT_TRUE(top->gameObject().destroyed()) << "rebuilt at once";
        Frames(1);
        ASSERT_EQ(Rows().size(), 3u);
    }
    EXPECT_TRUE(a->isClaimed && area->isClaimed && b->isClaimed);
    // Rewards of 3, 4 and 5 make 12 gems, plus the set's bonus a single time.
    EXPECT_EQ(save->gem(), gems + 3 + 4 + 5 + manager->dailyMissionsCompleteGems);

    // A claimed row shows its claimed look; its button stays but does nothing.
    MissionView* row = Rows()[0];
    EXPECT_TRUE(row->claimedState->activeSelf());
    EXPECT_TRUE(row->claimBtn->gameObject().activeSelf());
    EXPECT_EQ(row->claimBtn->onClick.listenerCount(), 0u);
    // The result of this press is ignored, since only the unchanged balance matters.
    engine::ui::press("MissionHolder/" + row->gameObject().name + "/ClaimBtn");
    Frames(1);
    EXPECT_EQ(save->gem(), gems + 3 + 4 + 5 + manager->dailyMissionsCompleteGems);
}

TEST_F(MissionsWindowFarmTest, ClosingStopsTheCountdownAndAnEmptyOrTemplatelessWindowListsNothing) {
    Set({});
    save->set_DailyMissionCount(0);
    Open();
    EXPECT_TRUE(Rows().empty());
    // The total stays 3 with an empty list, so it does not come from the number of rows.
    EXPECT_EQ(window->dailyMissionLeftText->text, "0/3");
    const std::string first = window->dailyMissionTimeDisplay->text;
    Seconds(1.0);
    EXPECT_NE(window->dailyMissionTimeDisplay->text, first) << "the countdown runs";

    ASSERT_TRUE(engine::ui::press("MissionsWindow/Popup/BackBtn"));
    Seconds(1.0);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<app_test::GameWindow>());
    // A marker text shows whether the countdown still runs: any further tick within the two
    // seconds would overwrite it.
    window->dailyMissionTimeDisplay->text = "stopped";
    Seconds(2.0);
    EXPECT_EQ(window->dailyMissionTimeDisplay->text, "stopped");

    // One mission is listed, so the empty window that follows is due to the cleared template and
    // not to an empty list.
    Set({Milk(1, false, 3)});
    window->missionViewTemplate.clear();
    Open();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Logged("MissionsWindow: no row template"));
}

TEST_F(MissionsWindowFarmTest, TheDaysCountStartsAgainWhenTheUserRecordWasSavedOnAnotherDay) {
    Set({Milk(1, false, 3)});
    // Noon keeps the test well away from midnight, so only the deliberate one-day shifts change
    // the date.
    ClockAt(12, 0, 0);
    w().simulatedClock()->SetUtcTicks(w().simulatedClock()->UtcTicks() -
                                      engine::TimeSpan(1, 0, 0, 0).Ticks());
    // Saving while the clock is a day back dates the record to yesterday; the clock is then moved
    // forward before opening.
    save->set_DailyMissionCount(2);  // saved yesterday
    ASSERT_EQ(save->DailyMissionCount(), 2);
    w().simulatedClock()->SetUtcTicks(w().simulatedClock()->UtcTicks() +
                                      engine::TimeSpan(1, 0, 0, 0).Ticks());
    Open();
    EXPECT_EQ(window->dailyMissionLeftText->text, "2/3") << "the header was drawn before the check";
    EXPECT_EQ(save->DailyMissionCount(), 0);
    // A count saved on the current day must survive the running window, so the reset does not
    // repeat.
    save->set_DailyMissionCount(1);  // saved today
    Seconds(1.5);
    EXPECT_EQ(save->DailyMissionCount(), 1);
}

}  // namespace
