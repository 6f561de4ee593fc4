// Hiring and upgrading helpers in the whole farm: the rings open the windows, the advertisement
// hires grant on their reward, a time-limited sales hire survives a restart, and the panel's
// steps report the helper-upgrade missions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backend/AdsManager.h"
#include "backend/LoadAdWindow.h"
#include "core/GameAnalytics.h"
#include "core/HelperUpgradeMission.h"
#include "core/MissionManager.h"
#include "core/PrefManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperUpgradeManager.h"
#include "helpers/HelperUpgradeWindow.h"
#include "helpers/HelpersHiringInAppWindow.h"
#include "helpers/HelpersHiringWindow.h"
#include "helpers/UpgradeTab.h"
#include "platform/ads/AdNetwork.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/NotEnoughCoinWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;
using Assets::Brimvale::Scripts::Missions::HelperUpgradeMission;

// Hires and upgrades helpers through their rings, windows and advertisements, and checks the save,
// the missions and the analytics journal. Start comes first in each test: it prepares the save and
// the advertisement network, loads the farm and fetches the two managers that the other steps use.
// Reach then opens a window by standing the player on a ring, or a test selects a helper on the
// upgrade manager with MainUpgradeSetup and calls an upgrade step directly. The journal also
// serves as a clock, since a new "Displayed" entry marks the frame just before a reward is
// granted.
class HelperHiringFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // The journal is static and outlives a test, so it is emptied here; checks for a total of
        // exactly one event depend on that.
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
    }
    void TearDown() override {
        GameAnalytics::Reset();
        // These settings are static too, and are put back so that the next test starts its
        // advertisements from its own configuration.
        AdsManager::_isInitialized.reset();
        platform::AdNetwork::Configure({});
        HudFarmWorld::TearDown();
    }
    // The order matters: areas and advertisement settings must be in place before LoadFarm, and
    // the managers exist only after it. NoFill gives a farm in which no rewarded advertisement
    // becomes ready.
    void Start(std::initializer_list<mapArea> areas, platform::AdFill fill = platform::AdFill::Fill) {
        save->set_tutorialCompleted(1);
        save->set_TaskCounter(2);
        for (mapArea a : areas) save->setAreaUnlockStatue(a);
        platform::AdNetworkSettings net;
        net.kind(platform::AdKind::Rewarded).fill = fill;
        net.kind(platform::AdKind::Rewarded).secondsOnScreen = 2;
        platform::AdNetwork::Configure(net);
        LoadFarm();
        Seconds(3);  // the advertisements load
        reg = hub->helperManager.get();
        table = hub->helperUpgradeManager.get();
        ASSERT_TRUE(reg && table);
    }
    // Stands the player still on the tab's ring until it is full.
    void Reach(UpgradeTab& tab) {
        ASSERT_TRUE(tab.gameObject().activeInHierarchy());
        hub->playerController->transform().set_position(tab.buyComponent->transform().position());
        Seconds(0.8);
    }
    // Counts exact names over the whole journal, so a test that waits for a new event compares
    // with a count taken beforehand.
    static int Count(const std::string& name) {
        int n = 0;
        for (const auto& e : GameAnalytics::journal()) n += e.name == name ? 1 : 0;
        return n;
    }
    // Checks the condition before each frame and stops in the first one where it holds, which lets
    // a test look at the state one frame before a reward. The default limit is 600 frames, and the
    // last frame's outcome still counts.
    bool StepUntil(const std::function<bool()>& done, int frames = 60 * 10) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }
    // set_coin takes a change, not a total, so the difference is passed: with 30 coins,
    // SetCoins(100) adds 70.
    void SetCoins(int n) { save->set_coin(n - save->coin()); }
    // An open helper-upgrade mission for id.
    std::shared_ptr<HelperUpgradeMission> OpenMission(UpgradeID id) {
        auto m = std::make_shared<HelperUpgradeMission>();
        m->ID = id;
        // The caller keeps a pointer to the same mission that goes into the list, and so sees
        // isCompleted change.
        MissionManager::instance->missions->CopyMissions({m}, false);
        return m;
    }
    template <class W>
    bool Open() {
        return hub->uiManager->CheckScreenActiveState<W>();
    }

    // Points into the loaded scene; after another LoadFarm it has to be fetched again.
    HelperManager* reg = nullptr;
    HelperUpgradeManager* table = nullptr;
};

TEST_F(HelperHiringFarmTest, TheHiringWindowsAdvertisementHiresOnlyAFrameAfterItsReward) {
    Start({mapArea::shCamelArea1});
    UpgradeTab& tab = *reg->shCamelHerdingHelperTab.get();
    Reach(tab);
    ASSERT_TRUE(Open<HelpersHiringWindow>());
    const int displayed = Count("Admob:rAd:Displayed");
    ASSERT_TRUE(engine::ui::press("Canvas/HelpersHiringWindow/Popup/AdButton"));
    ASSERT_TRUE(StepUntil([&] { return Count("Admob:rAd:Displayed") > displayed; }));
    // The display has been journalled in this frame, but the helper is hired only in the next one.
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::herdingHelper), 0);
    Frames(1);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::herdingHelper), 1);
    EXPECT_TRUE(reg->shCamelHerdingHelper->activeSelf());
    EXPECT_EQ(tab.currentState, UpgradeTab::states::upgrade);

    // Its ring now opens the upgrade panel of the camel herder.
    hub->playerController->transform().set_position({50, 0, -50});
    // Gives the farm time to notice that the player has left the ring, so that the next Reach is a
    // new arrival.
    Seconds(0.5);
    Reach(tab);
    ASSERT_TRUE(Open<HelperUpgradeWindow>());
    EXPECT_EQ(table->selectedHelper, 2);
    EXPECT_TRUE(table->herdingTab->activeSelf());
}

TEST_F(HelperHiringFarmTest, WithNoAdvertisementReadyTheLoadingWindowShowsOverTheHiringWindow) {
    Start({mapArea::shCamelArea1}, platform::AdFill::NoFill);
    Reach(*reg->shCamelHerdingHelperTab.get());
    ASSERT_TRUE(Open<HelpersHiringWindow>());
    ASSERT_TRUE(engine::ui::press("Canvas/HelpersHiringWindow/Popup/AdButton"));
    Seconds(3);
    // The loading window is looked up directly because the hiring window below it remains the
    // active screen.
    EXPECT_TRUE(hub->uiManager->GetWindow<LoadAdWindow>()->gameObject().activeSelf());
    EXPECT_TRUE(Open<HelpersHiringWindow>());
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::herdingHelper), 0);
}

TEST_F(HelperHiringFarmTest, ATimeLimitedSalesHireFromTheAdvertisementOutlivesARestart) {
    Start({mapArea::chickenArea1});
    Reach(*reg->sellingHelper2Tab.get());
    ASSERT_TRUE(Open<HelpersHiringInAppWindow>());
    const int displayed = Count("Admob:rAd:Displayed");
    ASSERT_TRUE(engine::ui::press("Canvas/HelpersHiringInAppWindow/Popup/SalesHelper2Buttons/AdButton"));
    ASSERT_TRUE(StepUntil([&] { return Count("Admob:rAd:Displayed") > displayed; }));
    // Read before the granting frame, because the stored end time must be exactly 300 s after this
    // moment.
    const engine::DateTime rewarded = TimeDifferenceManager::UtcNow();
    Frames(1);
    EXPECT_EQ(PrefManager::SalesHelper2TempHired(), 1);
    EXPECT_TRUE(reg->sellingHelper2->activeSelf());
    EXPECT_TRUE(Open<GameWindow>());
    const std::string end = engine::PlayerPrefs::GetString(HelpersHiringInAppWindow::kEndTimeKey2);
    EXPECT_EQ(end, rewarded.AddSeconds(300).ToCultureText());

    // A restart 200 s later: the helper is back in the farm and its hire still runs.
    w().simulatedClock()->Jump(200);
    // 200 of the 300 seconds have passed, so 100 remain and the hire must still be running after
    // the reload.
    LoadFarm();
    Seconds(1);
    reg = hub->helperManager.get();
    EXPECT_TRUE(reg->sellingHelper2->activeSelf());
    EXPECT_TRUE(hub->uiManager->GetWindow<HelpersHiringInAppWindow>()->IsSaleHelper2Hired());
    EXPECT_FALSE(reg->sellingHelper2Zone->activeSelf());
}

TEST_F(HelperHiringFarmTest, OnlyARaisedCapacityOrHerdingLevelReportsItsMission) {
    Start({});
    auto corn = OpenMission(UpgradeID::cropHelper);

    // One coin short: the shortage window and the event, no mission.
    table->MainUpgradeSetup(1);
    // One less than the price of the first capacity step, so the purchase just fails.
    SetCoins(table->List(1)[1].stackingCost - 1);
    const int events = Count("Vccoin:Helper Stacking Upgrade");
    table->MainCapacityUp();
    EXPECT_TRUE(Open<NotEnoughCoinWindow>());
    EXPECT_EQ(Count("Vccoin:Helper Stacking Upgrade"), events + 1);
    EXPECT_FALSE(corn->isCompleted);
    EXPECT_EQ(save->capacityCHelperUp(), 0);

    // A speed step reports nothing; the wheat crop helper's capacity counts for the corn helper.
    SetCoins(1000000);
    table->MainUpgradeSetup(5);
    table->MainSpeedUp();
    EXPECT_EQ(save->speedCHelperUp2(), 1);
    EXPECT_FALSE(corn->isCompleted);
    table->MainCapacityUp();
    EXPECT_EQ(save->capacityCHelperUp2(), 1);
    EXPECT_TRUE(corn->isCompleted);

    // A herding reward at the top raises nothing and reports nothing.
    auto goat = OpenMission(UpgradeID::goatHelper);
    // Level 5 is already the top, so the reward leaves the level and the mission alone, yet its
    // event is still journalled.
    save->set_herdingGHelperUp(5);
    table->MainUpgradeSetup(3);
    table->mainHerdingUpWithAd();
    EXPECT_EQ(save->herdingGHelperUp(), 5);
    EXPECT_FALSE(goat->isCompleted);
    EXPECT_EQ(Count("Rv:Helper Herding Upgrade"), 1);

    // The first sales helper's panel seen through the third one's ring: the event and nothing else.
    table->MainUpgradeSetup(18);
    const int coins = save->coin();
    table->MainCapacityUp();
    // Three capacity attempts since the count was taken: the one a coin short, the wheat helper's
    // and this one. The speed step goes under another name.
    EXPECT_EQ(Count("Vccoin:Helper Stacking Upgrade"), events + 3);
    EXPECT_EQ(save->coin(), coins);
    EXPECT_EQ(save->capacitySHelperUp(), 0);
}

TEST_F(HelperHiringFarmTest, ThePanelsAdvertisementRaisesTheSelectionFoundWhenTheRewardArrives) {
    Start({});
    table->MainUpgradeSetup(0);
    const int displayed = Count("Admob:rAd:Displayed");
    table->UpgradeSpeedWithAd();
    EXPECT_EQ(save->speedSHelperUp(), 0);
    // Selection 0 started the advertisement, but the reward looks at the selection when it
    // arrives, so the second sales helper gains the speed level and the first stays at 0.
    table->MainUpgradeSetup(4);  // the player looks at another kind meanwhile
    ASSERT_TRUE(StepUntil([&] { return Count("Admob:rAd:Displayed") > displayed; }));
    Frames(1);
    EXPECT_EQ(save->speedSHelperUp(), 0);
    EXPECT_EQ(save->speedSHelperUp2(), 1);
    EXPECT_EQ(Count("Rv:Helper Speed Upgrade"), 1);
}

}  // namespace
