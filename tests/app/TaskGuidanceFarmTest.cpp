// The guided task panel in the whole farm: the icon, the guide arrow and the find-button hint of
// each kind of task, and the guide-line and pan choices for an area task.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "animals/herdTracker.h"
#include "core/GameAnalytics.h"
#include "engine/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "goals/GeneratePaths.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"
#include "trade/MilkBooster.h"

namespace {

// Loads the whole farm at a chosen task index, then feeds it hand-built tasks and compares the
// panel's icon, arrow and target with the expected ones. Boot comes first in each test: it writes
// the save, loads the farm and fills the tasks and arrow pointers that the later steps use.
// StartNow then puts a task at the head of the queue and starts it. Expected places are read from
// the loaded farm through ZoneOf and At, not written as numbers. The last test skips the queue: it
// edits the current task and calls the guidance choices directly.
class TaskGuidanceFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // Sent counts over the whole journal, so events left by an earlier test would upset the
        // exact counts checked below.
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
    }
    void TearDown() override {
        GameAnalytics::Reset();
        HudFarmWorld::TearDown();
    }
    // The counter is written before LoadFarm so that the farm starts on that task. It returns void
    // because gtest's ASSERT macros need that.
    void Boot(int taskIndex) {
        save->set_tutorialCompleted(1);
        save->set_TaskCounter(taskIndex);
        LoadFarm();
        tasks = TaskSystemManager::instance.get();
        ASSERT_TRUE(tasks && tasks->currentTask);
        arrow = tasks->guideArrow.get();
        ASSERT_NE(arrow, nullptr);
        ASSERT_TRUE(tasks->taskIcon);
    }
    // Starts task t now, ahead of the authored list, with no tutorial-style guidance running.
    void StartNow(const baseData& t) {
        // Cleared on each call because guidance can set it again: ShowFootStepsRemoteConfig leaves
        // it true, as the area test checks.
        hub->tutorialManager->ftueIsPlaying = false;
        tasks->taskQueue.push_front(t);
        tasks->StartTasks();
    }
    // Gives the first buy zone registered for the area, or null when no handler has that area or
    // its handler has no buy object. The icon test asserts the result before building its table,
    // where it is dereferenced.
    engine::Transform* ZoneOf(mapArea area) const {
        for (const auto& h : hub->buyManager->buyHandlers)
            if (h && h->areaID == area && h->buyAreaObject) return &h->buyAreaObject->transform();
        return nullptr;
    }
    // A missing path records a failure and yields a default vector, so the test runs on and
    // reports its other cases too. ASSERT is no choice here, since the function returns a value.
    engine::Vector3 At(const std::string& path) {
        engine::GameObject* go = w().FindPath(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->transform().position() : engine::Vector3{};
    }
    // Matches the full event name and gives 0 when none was sent.
    static int Sent(const std::string& name) {
        const auto& events = GameAnalytics::journal();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    // Fills just the fields shared by the cases; each case then sets the one field its kind
    // depends on, such as itemType or areaId. The count matters for the order tasks, which pass
    // their own.
    static baseData Of(TaskType type, int count = 3) {
        baseData t;
        t.description = "Do [X]";
        t.descriptionArab = "افعل [X]";
        t.taskType = type;
        t.count = count;
        return t;
    }
    // Both are borrowed from the loaded farm and stay null until Boot has run.
    TaskSystemManager* tasks = nullptr;
    engine::GameObject* arrow = nullptr;
};

TEST_F(TaskGuidanceFarmTest, TheFirstTaskPointsAtTheMilkTableAndTheFindButtonHintGoesAtTheFirstPress) {
    Boot(0);
    // The icon and table expected below are written for a milk bottle sale, so a change to the
    // first authored task stops the test here.
    ASSERT_EQ(tasks->currentTask->taskType, TaskType::SellItemTask);
    ASSERT_EQ(tasks->currentTask->itemType, ItemType::milkBottle);
    EXPECT_EQ(tasks->taskIcon->spriteId, "task_icon_item_milkBottle");
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(Near(arrow->transform().position(), At("SaleCounter1/SaleStacks/Sale_milkBottle")));
    engine::GameObject* hint = w().FindPath("Canvas/HUD/GameWindow/Popup/TaskBox/FindAreaHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeSelf()) << "a milk sale shows the hint at the find button";
    // Read before the press, so that the 1 found afterwards is known to come from it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TaskSystemManager::kTaskPressedKey, 0), 0);

    ASSERT_TRUE(engine::ui::press("TaskBox/FindAreaBtn"));
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(Sent("Tutorial:TaskSystemPressed"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TaskSystemManager::kTaskPressedKey, 0), 1);
    PanStop();
    // A second press and then a task kind that hides the hint give the event two more chances to
    // be sent. The count must stay at 1 through both.
    ASSERT_TRUE(engine::ui::press("TaskBox/FindAreaBtn"));
    PanStop();
    StartNow(Of(TaskType::CompleteOrderTask));  // a kind that hides the hint again
    EXPECT_EQ(Sent("Tutorial:TaskSystemPressed"), 1) << "once per device";
}

TEST_F(TaskGuidanceFarmTest, EachKindShowsItsIconAndPutsTheArrowOverItsPlaceOrLeavesItWhereItWas) {
    Boot(0);
    MilkingAreaController* milking = hub->milkingAreaController.get();
    // The case table dereferences these pointers while it is being built, so a null one has to end
    // the test before that point.
    ASSERT_TRUE(milking && milking->ArrowPointMilkingArea);
    ASSERT_TRUE(hub->trainsTransform && hub->milkBoosterManager && hub->milkBoosterManager->point);
    ASSERT_NE(ZoneOf(mapArea::shCamelArea2), nullptr);
    engine::Transform* melonTab = hud->HelperPlace("watermelonCropHelperTab");
    ASSERT_NE(melonTab, nullptr);
    // Keeps the first camel in list order, because the last check of this test expects the herd
    // task to target that very animal.
    HerdBehavior* camel = nullptr;
    for (const auto& h : hub->herdManager->allHerds)
        if (h && h->animalType == AnimalType::camel && !camel) camel = h.get();
    ASSERT_NE(camel, nullptr);
    // The ostrich case expects an arrow that does not move, which holds only while there is no
    // such herd to point at.
    for (const auto& h : hub->herdManager->allHerds)
        ASSERT_NE(h->animalType, AnimalType::ostrich) << "no ostrich herds in the farm";

    // Before each case the arrow stands apart from its previous target, so "previous" and "stays"
    // differ; the icon starts as a marker.
    engine::Transform* previous = &w().CreateGameObject("PreviousTarget")->transform();
    // This spot and the one below lie 80 units apart on both x and z, so the arrow's final
    // position tells which of them it ended on.
    previous->set_position({40, 0, 40});
    const engine::Vector3 apart{-40, 0, -40};
    // All but hidden expect an active arrow. With stays it is shown but not moved, with previous
    // it moves to the target that was already set, and with at it moves to the place given in the
    // case.
    enum class Arrow { hidden, stays, previous, at };
    // Takes the task by value, lets the setter change that copy and returns it, so a table row can
    // be written as one expression.
    auto with = [](baseData t, auto set) {
        set(t);
        return t;
    };
    // The at field is compared only for Arrow::at, so the other rows leave it out. The two order
    // rows sit on either side of a limit: 50 orders hide the arrow, while 49 send it to the
    // trains.
    struct Case {
        const char* what;
        baseData task;
        const char* icon;  // nullptr = unchanged
        Arrow arrow;
        engine::Vector3 at{};
    } cases[] = {
        {"last ostrich area: orders icon, no arrow",
         with(Of(TaskType::AreaUnlockingTask), [](baseData& t) { t.areaId = mapArea::ostrichArea4; }),
         "task_icon_orders", Arrow::hidden},
        {"second camel area: camel icon, its buy zone",
         with(Of(TaskType::AreaUnlockingTask), [](baseData& t) { t.areaId = mapArea::shCamelArea2; }),
         "task_icon_animal_camel", Arrow::at, ZoneOf(mapArea::shCamelArea2)->position()},
        {"fifty orders: no arrow", Of(TaskType::CompleteOrderTask, 50), "task_icon_orders", Arrow::hidden},
        {"forty-nine orders: the trains", Of(TaskType::CompleteOrderTask, 49), "task_icon_orders", Arrow::at,
         hub->trainsTransform->position()},
        {"herd camels: the milking area's arrow point",
         with(Of(TaskType::HerdAnimalTask), [](baseData& t) { t.animalType = AnimalType::camel; }),
         "task_icon_animal_camel", Arrow::at, milking->ArrowPointMilkingArea->position()},
        {"herd ostriches: none in the farm",
         with(Of(TaskType::HerdAnimalTask), [](baseData& t) { t.animalType = AnimalType::ostrich; }),
         "task_icon_animal_ostrich", Arrow::stays},
        {"sell cheese: its sale table",
         with(Of(TaskType::SellItemTask), [](baseData& t) { t.itemType = ItemType::cheese; }),
         "task_icon_item_cheese", Arrow::at, At("SaleCounter1/SaleStacks/Sale_cheese")},
        {"sell wool: the yarn ball",
         with(Of(TaskType::SellItemTask), [](baseData& t) { t.itemType = ItemType::wool; }),
         "task_icon_item_wool", Arrow::at, At("SaleCounter2/SaleStacks/Sale_wool")},
        {"sell anything: no icon pair, no table",
         with(Of(TaskType::SellItemTask), [](baseData& t) { t.itemType = ItemType::none; }), "",
         Arrow::stays},
        {"grow wheat: the wheat field",
         with(Of(TaskType::GrowCropsTask), [](baseData& t) { t.itemType = ItemType::wheat; }),
         "task_icon_item_wheat", Arrow::at, hud->wheatCropTransform->position()},
        {"hire the watermelon helper: its icon",
         with(Of(TaskType::HelpersUnlockingTask), [](baseData& t) { t.upgradeId = UpgradeID::cropHelper4; }),
         "task_icon_helper_cropHelper4", Arrow::at, melonTab->position()},
        {"dates into a machine: icon and target as they were",
         with(Of(TaskType::DropBottlesInCheeseMachine), [](baseData& t) { t.itemType = ItemType::date; }),
         nullptr, Arrow::previous},
        {"olives into the press",
         with(Of(TaskType::DropBottlesInCheeseMachine), [](baseData& t) { t.itemType = ItemType::olives; }),
         "task_icon_drop_olives", Arrow::at, hud->dropoliveForOilTransform->position()},
        {"pack dates", Of(TaskType::packDatesTask), "task_icon_pack_dates", Arrow::at,
         hud->packDatesTransform->position()},
        {"milk booster: the pad's point",
         with(Of(TaskType::UseBooster), [](baseData& t) { t.boosterType = BoostersType::milkBooster; }),
         "task_icon_booster_milkBooster", Arrow::at, hub->milkBoosterManager->point->position()},
        {"spin wheel: its point",
         with(Of(TaskType::UseBooster), [](baseData& t) { t.boosterType = BoostersType::spinWheel; }),
         "task_icon_booster_spinWheel", Arrow::at, hub->spinWheelPoint->position()},
        {"pick items: no arrow, icon as it was", Of(TaskType::pickItemTask), nullptr, Arrow::hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same icon, target and arrow place, because StartNow would
        // otherwise build on what the case before it left behind.
        tasks->taskIcon->spriteId = "marker";
        tasks->findAreaTransform = previous;
        arrow->transform().set_position(apart);
        // Starting from inactive, an arrow that is active afterwards was switched on by this task,
        // even where it did not move.
        arrow->SetActive(false);
        StartNow(c.task);
        // A null icon expects the marker to survive. For dates into a machine the sprite stays
        // "marker" while the arrow goes from (-40, 0, -40) to the previous target at (40, 0, 40).
        EXPECT_EQ(tasks->taskIcon->spriteId, c.icon ? c.icon : "marker");
        EXPECT_EQ(arrow->activeSelf(), c.arrow != Arrow::hidden);
        switch (c.arrow) {
            case Arrow::hidden:
                break;
            case Arrow::stays:
                EXPECT_TRUE(Near(arrow->transform().position(), apart));
                break;
            case Arrow::previous:
                EXPECT_TRUE(Near(arrow->transform().position(), previous->position()));
                break;
            case Arrow::at:
                EXPECT_TRUE(Near(arrow->transform().position(), c.at));
                break;
        }
    }
    // The herd task aims at the first camel though its arrow stands at the milking area.
    StartNow(with(Of(TaskType::HerdAnimalTask), [](baseData& t) { t.animalType = AnimalType::camel; }));
    // Compares the transform itself, not its position, so another camel standing on the same spot
    // would not pass.
    EXPECT_EQ(tasks->findAreaTransform.get(), &camel->transform());
}

TEST_F(TaskGuidanceFarmTest, AreaGuidanceChoicesDrawTheLineOnlyWhenThePlayerCanPayOrPanTheCamera) {
    Boot(5);  // the second camel area's purchase
    ASSERT_EQ(tasks->currentTask->taskType, TaskType::AreaUnlockingTask);
    BuyWithCoin* zone = nullptr;
    for (const auto& h : hub->buyManager->buyHandlers)
        if (h && h->areaID == tasks->currentTask->areaId) zone = h->buyAreaObject.get();
    ASSERT_NE(zone, nullptr);
    // With a price of at least 1, the "short of the price" row asks for a balance of zero or more.
    ASSERT_GT(zone->buyPrice, 0);
    engine::GameObject* line = hub->tutorialManager->lineRendrer.get();
    ASSERT_TRUE(line && GeneratePaths::instance);
    // The start screen's own pan to the area comes and goes first.
    for (int i = 0; i < 1200 && !tasks->popUpsDone; ++i) Frames(1);
    // The wait is capped at 1200 frames, so a start screen that never finishes fails here instead
    // of hanging the run.
    ASSERT_TRUE(tasks->popUpsDone);
    // Gives a delayed pan time to begin; without it the next loop could see an inactive pan, end
    // at once and let the pan start during the checks.
    Seconds(0.5);
    for (int i = 0; i < 600 && pan->activeSelf(); ++i) Frames(1);

    // The first two rows are one coin apart: price - 1 draws no line, and exactly the price does.
    // The third shows that a million coins are not enough for the last camel area.
    struct Case {
        const char* what;
        mapArea area;
        int coins;
        bool line;
    } cases[] = {
        {"short of the price", tasks->currentTask->areaId, zone->buyPrice - 1, false},
        {"enough coins", tasks->currentTask->areaId, zone->buyPrice, true},
        {"the last camel area, coins enough", mapArea::shCamelArea5, 1'000'000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Looked up again for each row, since the third row's area is not the one found above.
        BuyWithCoin* target = nullptr;
        for (const auto& h : hub->buyManager->buyHandlers)
            if (h && h->areaID == c.area) target = h->buyAreaObject.get();
        ASSERT_NE(target, nullptr);
        // The area and the balance have to be in place before the call, which decides from them.
        tasks->currentTask->areaId = c.area;
        // set_coin is given the change, not the new total: with 500 coins held and 499 wanted, it
        // gets -1.
        save->set_coin(c.coins - save->coin());
        // Starts the line in the opposite state, so a call that did nothing would fail the row.
        line->SetActive(!c.line);
        hub->tutorialManager->ftueIsPlaying = false;
        tasks->ShowFootStepsRemoteConfig();
        EXPECT_EQ(line->activeSelf(), c.line);
        // The path's end is set to the zone in all three rows, including those where the line
        // stays hidden.
        EXPECT_TRUE(Near(GeneratePaths::instance->finalPosition, target->transform().position()));
        EXPECT_TRUE(hub->tutorialManager->ftueIsPlaying);
    }

    // The loop left the last camel area in the task, so the pan checks need the second one put
    // back.
    tasks->currentTask->areaId = mapArea::shCamelArea2;
    tasks->ShowNothingRemoteConfig();
    EXPECT_FALSE(pan->activeSelf());
    tasks->PanCameraRemoteConfig();
    // The checks at 0.4 and 0.6 seconds after the call bracket the half-second delay.
    Seconds(0.4);
    EXPECT_FALSE(pan->activeSelf()) << "the pan waits half a second";
    Seconds(0.2);
    ASSERT_TRUE(pan->activeSelf());
    // The pan is active by now but may still be travelling, so its position is compared only after
    // this further wait.
    Seconds(0.5);
    EXPECT_TRUE(Near(pan->transform().position(), ZoneOf(mapArea::shCamelArea2)->position()));
}

}  // namespace
