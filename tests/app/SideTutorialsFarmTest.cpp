// The side tutorials of the chicken yard and the dates area in the whole farm: entered by the
// first purchase or resumed at the next launch, quiet behind the daily calendar, played by the
// player's walking, and handing the task panel back when they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "animals/ChickenAreaController.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/ItemType.h"
#include "core/mapArea.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Ui.h"
#include "farm/FruitManager.h"
#include "farm/PlayerController.h"
#include "farm/TreeController.h"
#include "goals/ChickenEggCollector.h"
#include "goals/DailyRewardWindow.h"
#include "goals/DatesCollectorTutorial.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/CustomerHandler.h"

namespace {

class SideTutorialsFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
    }
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        GameAnalytics::Reset();
        HudFarmWorld::TearDown();
    }
    void Load() {
        LoadFarm();
        tutorial = hub->tutorialManager.get();
        ASSERT_NE(tutorial, nullptr);
        eggs = dynamic_cast<ChickenEggCollector*>(tutorial->chickenEggTutorial.get());
        dates = dynamic_cast<DatesCollectorTutorial*>(tutorial->datesTutorial.get());
        ASSERT_TRUE(eggs && dates);
        tasks = TaskSystemManager::instance.get();
        ASSERT_NE(tasks, nullptr);
    }
    void Buy(mapArea area) {
        BuyManager* buying = hub->buyManager.get();
        for (size_t i = 0; i < buying->buyHandlers.size(); ++i)
            if (buying->buyHandlers[i] && buying->buyHandlers[i]->areaID == area) {
                buying->Buy(static_cast<int>(i));
                return;
            }
        FAIL() << "no buy handler for the area";
    }
    bool Until(const std::function<bool()>& pred, double maxSeconds) {
        for (double t = 0; t < maxSeconds && !pred(); t += 1.0 / 60) Frames(1);
        return pred();
    }
    engine::Vector3 PlayerAt() const { return hub->playerController->transform().position(); }
    // Holds the joystick towards the point until the player stands within reach of it.
    bool WalkTo(const std::function<engine::Vector3()>& to, float reach, double maxSeconds = 40) {
        bool there = false;
        for (int f = 0; f < 60 * maxSeconds; ++f) {
            engine::Vector3 d = to() - PlayerAt();
            d.y = 0;
            if (d.magnitude() < reach) {
                there = true;
                break;
            }
            d = d.normalized();
            engine::Input::Get().SetStick({d.x, d.z}, true);
            Frames(1);
        }
        engine::Input::Get().ReleaseStick();
        Frames(1);
        return there;
    }
    // Walks by the farm's path to the chicken yard.
    bool WalkToYard() {
        const FarmLayout layout = FarmLayout::Load();
        for (const char* point : {"Waypoint21", "Waypoint26", "Waypoint44"}) {
            const engine::Vector3 at = layout.Get(point).position;
            if (!WalkTo([at] { return at; }, 0.8f, 20)) return false;
        }
        return true;
    }
    // Walks to the yard's first egg until the player's vacuum has taken one.
    bool PickAnEgg() {
        ChickenAreaController* yard = hub->newChickenController.get();
        for (int tries = 0; tries < 4 && !ChickenEggCollector::PlayerCarriesEgg(); ++tries) {
            if (yard->eggsPosition.empty()) return false;
            engine::Ref<engine::GameObject> egg = yard->eggsPosition[0];
            WalkTo([&] { return egg ? egg->transform().position() : PlayerAt(); }, 0.6f, 20);
            Until([] { return ChickenEggCollector::PlayerCarriesEgg(); }, 2);
        }
        return ChickenEggCollector::PlayerCarriesEgg();
    }
    static bool Sent(const std::string& name) {
        const auto& events = GameAnalytics::journal();
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
    }
    // The counter's first row orders amount of type, or will as soon as its customer steps up.
    static bool Asks(const CustomerHandler& counter, ItemType type, int amount) {
        const auto& order = counter.CurrentOrder(0);
        if (order.saveType != type) return false;
        return order.amount == amount || counter.NextOrder() == amount;
    }
    std::string FtueText() const { return hub->uiManager->ftueText; }
    bool Shown(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }

    // Walks to the yard's first egg until one is carried, then to the egg counter until it is sold.
    void PlayEggs() {
        ChickenAreaController* yard = hub->newChickenController.get();
        ASSERT_NE(yard, nullptr);
        ASSERT_TRUE(Until([&] { return !yard->eggsPosition.empty(); }, 3));
        ASSERT_TRUE(WalkToYard());
        ASSERT_TRUE(PickAnEgg());
        ASSERT_TRUE(Until([&] { return FtueText() == "Sell egg"; }, 3));
        ASSERT_TRUE(WalkTo([&] { return eggs->deliverPointTransform->position(); }, 0.8f));
        ASSERT_TRUE(Until([&] { return save->ChickenEggTutorialPlayed() == 1; }, 5)) << "the egg is sold";
    }
    // Shakes the first palm from its drop point, vacuums around it and walks into the date packer.
    void PlayDates() {
        ASSERT_TRUE(Until([&] { return FtueText() == "Shake Tree"; }, 3));
        Play("walkto AreaContent_datesArea1/DatePalm1/DropPoint0\nwait 6\n");
        ASSERT_TRUE(dates->treeShaked);
        Play("stick 0 -1 0.6\nwait 3\nstick 1 0 0.5\nwait 3\nstick 0 1 1\nwait 3\nstick -1 0 1\nwait 3\n");
        ASSERT_TRUE(dates->datesCollected);
        ASSERT_TRUE(Until([&] { return FtueText() == "Drop Dates In Machine"; }, 3));
        ASSERT_TRUE(WalkTo([&] { return dates->DatesDropCollider->transform().position(); }, 1.0f));
        ASSERT_TRUE(Until([&] { return save->DatesTutorialPlayed() == 1; }, 5)) << "the dates went in";
    }

    TutorialManager* tutorial = nullptr;
    ChickenEggCollector* eggs = nullptr;
    DatesCollectorTutorial* dates = nullptr;
    TaskSystemManager* tasks = nullptr;
};

TEST_F(SideTutorialsFarmTest, TheEggTutorialWaitsForTheCalendarThenPaysTenAndTenAndHandsTheTaskPanelBack) {
    save->set_ChickenEggsInArea(2);
    save->set_TaskCounter(1);  // harvesting corn: its guide line leads to the corn field
    Load();
    hub->uiManager->OpenWindow<DailyRewardWindow>();
    // Bought before the launch's resume of side tutorials, which enters it once more.
    Buy(mapArea::chickenArea1);
    EXPECT_EQ(save->ChickenAreaUnlocked(), 1);
    EXPECT_FALSE(tutorial->wholeTaskSystem->activeSelf()) << "the task panel is hidden at once";
    EXPECT_TRUE(tutorial->ftueIsPlaying);
    ChickenAreaController* yard = hub->newChickenController.get();
    Seconds(3);
    EXPECT_NE(FtueText(), "Collect eggs") << "nothing while the calendar is up";
    EXPECT_EQ(yard->eggsPosition.size(), 2u);

    ASSERT_TRUE(engine::ui::press("DailyRewardWindow/Popup/CloseButton"));
    ASSERT_TRUE(Until([&] { return FtueText() == "Collect eggs"; }, 2));
    EXPECT_EQ(yard->eggsPosition.size(), 4u) << "two more laid for the tutorial";
    EXPECT_FALSE(Shown(eggs->helperHotspot));
    EXPECT_FALSE(Shown(eggs->chickenEggTableDropPoint));
    // The task list leaves its arrow alone meanwhile; the end brings it back to the task.
    tasks->guideArrow->SetActive(false);
    tasks->ShowArrowWithTask();
    EXPECT_FALSE(tasks->guideArrow->activeSelf()) << "the task arrow is quiet";

    ASSERT_TRUE(WalkToYard());
    const int atYard = save->coin();  // the way there may pass coin piles
    ASSERT_TRUE(PickAnEgg());
    ASSERT_TRUE(Until([&] { return FtueText() == "Sell egg"; }, 4));
    EXPECT_EQ(save->coin(), atYard + 10);
    CustomerHandler* counter = hub->customerHandler2.get();
    EXPECT_TRUE(Asks(*counter, ItemType::chickenEgg, 1))
        << "the egg counter asks for one egg";
    EXPECT_TRUE(Until([&] { return Shown(eggs->targetPointArrow); }, 2));

    ASSERT_TRUE(WalkTo([&] { return eggs->deliverPointTransform->position(); }, 0.8f));
    ASSERT_TRUE(Until([&] { return save->ChickenEggTutorialPlayed() == 1; }, 4));
    EXPECT_EQ(save->coin(), atYard + 20) << "10 and 10, once each though it was entered twice";
    EXPECT_EQ(save->ChickenAreaUnlocked(), 0);
    EXPECT_TRUE(tutorial->wholeTaskSystem->activeSelf());
    EXPECT_TRUE(Shown(eggs->chickenEggTableDropPoint));
    EXPECT_FALSE(Shown(eggs->targetPointArrow));
    EXPECT_TRUE(hub->helperManager->chickenEggHelperTab->gameObject().activeSelf()) << "the hire tabs are set again";
    EXPECT_TRUE(Sent("FTUE:Sold Eggs"));
    EXPECT_TRUE(tasks->guideArrow->activeSelf()) << "the arrow is back over the current task";
    EXPECT_TRUE(tutorial->lineRendrer->activeSelf()) << "the guide line leads to the corn field again";
}

TEST_F(SideTutorialsFarmTest, BothPendingAtALaunchRunTheirOwnRoutinesAndTheFirstToEndClearsThePendingFlag) {
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    save->setAreaUnlockStatue(mapArea::datesArea1);
    save->set_ChickenAreaUnlocked(1);
    save->set_ChickenEggsInArea(5);
    // The first palm regrows for another hour, three old dates under it.
    engine::PlayerPrefs::SetInt("datesTree1fruit", 3);
    engine::PlayerPrefs::SetString("datesTree1", engine::DateTime::UtcNow().AddHours(1).ToCultureText());
    Load();
    TreeController* palm = dates->tree->GetComponent<TreeController>();
    ASSERT_TRUE(palm->IsRegrowing());
    ASSERT_EQ(palm->_fruitManager->FruitAmount(), 3);
    Seconds(1.5);  // the tutorial starts a second after play
    ASSERT_TRUE(tutorial->ftueIsPlaying);
    EXPECT_FALSE(tutorial->wholeTaskSystem->activeSelf());
    EXPECT_FALSE(Shown(dates->objectTodeactivate));

    // The palm is ripe at once with nothing lying under it.
    ASSERT_TRUE(Until([&] { return palm->_fruitManager->FruitAmount() == 0; }, 2));
    EXPECT_TRUE(Until([&] { return !palm->IsRegrowing(); }, 3)) << "ripe at once";
    EXPECT_TRUE(palm->_fruitManager->fruitTransforms.empty());
    EXPECT_EQ(hub->newChickenController->eggsPosition.size(), 5u) << "five saved: none laid";

    PlayDates();
    EXPECT_EQ(save->ChickenAreaUnlocked(), 0) << "cleared for both";
    EXPECT_EQ(save->ChickenEggTutorialPlayed(), 0);
    EXPECT_TRUE(tutorial->wholeTaskSystem->activeSelf());
    EXPECT_TRUE(Shown(dates->objectTodeactivate));
    CustomerHandler* counter = hub->customerHandler1.get();
    EXPECT_TRUE(Asks(*counter, ItemType::date, 2))
        << "the date counter asks for two packed dates";
    for (const char* e : {"FTUE:Shake Tree", "FTUE:Collect Dates", "FTUE:Drop Dates In Machine"}) EXPECT_TRUE(Sent(e)) << e;

    // The egg tutorial goes on by its own routine.
    PlayEggs();
    EXPECT_TRUE(tutorial->wholeTaskSystem->activeSelf());
}

}  // namespace
