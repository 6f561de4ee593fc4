// The guided task list: start, completion and its wait, the tutorial hold, the migrations, the
// hooks and bad task data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/RemoteConfigHandler.h"
#include "core/PrefManager.h"
#include "engine/ui/RectTransform.h"
#include "goals/DailyRewardWindow.h"
#include "tests/goals/TaskTestWorld.h"

namespace goals_test {
namespace {

// Drives the guided task list through its report calls and reads the outcome from the save, the
// design event journal and the interface. A test writes the task data to the store, boots a world,
// sets saved state and then starts the list with AddDataInQueue; Start and Restart join the boot
// and the start. The order counts, because the data is parsed during the boot while the saved
// index and owned areas are used at the start. After a completion no task is current until a wait
// of about 2.5 simulated seconds ends, hence the many steps of 2.6.
class TaskSystemManagerTest : public TaskTestWorld {};

TEST_F(TaskSystemManagerTest, BadOrExhaustedTaskDataHidesTheTaskBoxAndIgnoresEveryReport) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: three authored tasks
        int index;         // the saved task index
    };
    // Sells(3) fills indices 0 to 2, so a saved index of 3 is one past the last task: valid data
    // with nothing left to run.
    const Case cases[] = {{"empty text", "", 0}, {"not JSON", "{oops", 0}, {"index at the end", nullptr, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        // A null text and an empty text differ here: null writes three good tasks, while "" is
        // itself stored as the bad data.
        if (c.text)
            engine::PlayerPrefs::SetString(TaskSystemManager::kTaskDataKey, c.text);
        else
            Data(Sells(3));
        // Each case gets its own capture, so the log check below concerns this case's boot.
        engine::Debug::StopCapture();
        engine::Debug::StartCapture();
        // The old world is destroyed before the new one is made. Assigning the new one directly
        // would have both alive for a moment.
        world.reset();
        world = std::make_unique<engine::World>();
        Boot();
        // The index goes in between the boot and the start, because the save manager exists only
        // after the first and the second already uses the index.
        save->set_TaskCounter(c.index);
        tasks->AddDataInQueue();
        if (c.text) {
            EXPECT_TRUE(Logged("TaskDataJsonV5"));
        }
        EXPECT_FALSE(TaskBoxShown());
        EXPECT_EQ(Current(), "");
        // One report after another arrives while no task is current. None may dereference the
        // missing task, move the index or add progress.
        TaskSystemManager::instance->UpdateUnlockAreaTask(mapArea::shCamelArea2);
        TaskSystemManager::instance->UpdateCompleteOrderTask(1);
        TaskSystemManager::instance->UpdateDropBottlesInCheeseMAchine(ItemType::milkBottle, 1);
        TaskSystemManager::instance->UpdatePackDatesTask(1);
        TaskSystemManager::instance->UpdateFillTroughsTask(AnimalType::camel);
        TaskSystemManager::instance->UpdateGrowCropsTask(ItemType::corn, 1);
        TaskSystemManager::instance->UpdatePickItemTask(ItemType::corn, 1);
        TaskSystemManager::instance->UpdateUnlockHelpersTask(UpgradeID::herdingHelper);
        TaskSystemManager::instance->UpdateHerdAnimalTask(AnimalType::camel, 1);
        TaskSystemManager::instance->UpdateItemSellingTask(ItemType::milkBottle, 1);
        TaskSystemManager::instance->UpdateUseBoosterTask(BoostersType::milkBooster);
        // Three seconds outlast the wait between tasks, so a follower scheduled by mistake would
        // have appeared by now.
        Seconds(3);
        EXPECT_EQ(save->TaskCounter(), c.index);
        EXPECT_EQ(save->TasksCount(), 0);
        EXPECT_FALSE(TaskBoxShown());
    }
}

TEST_F(TaskSystemManagerTest, OwnedAreaCompletesAtStartPaysOnceAndTheNextTaskBeginsTwoAndAHalfSecondsLater) {
    baseData area = Task(TaskType::AreaUnlockingTask, 0, "Area:Owned");
    area.areaId = mapArea::shCamelArea2;
    area.xp = 40;
    // The second entry is taken from Sells(2) at position 1 so that its event name, "E1", agrees
    // with its index in the list.
    Data({area, Sells(2)[1]});
    Boot();
    save->setAreaUnlockStatue(mapArea::shCamelArea2);
    const int xpBefore = save->xp();
    tasks->AddDataInQueue();

    // The owned area was noticed inside AddDataInQueue, without a report. Index, experience and
    // event are settled at once; only the next task has to wait.
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(save->TaskCounter(), 1);
    EXPECT_EQ(save->xp() - xpBefore, 40);
    EXPECT_EQ(Events("Area:Owned"), 1);
    // The two steps enclose the wait: nothing has begun at 2.4 seconds, and E1 is running at 2.6.
    Seconds(2.4);
    EXPECT_EQ(Current(), "");
    Seconds(0.2);
    EXPECT_EQ(Current(), "E1");
    // Checked again after the wait, since starting the next task must not pay the reward or send
    // the event a second time.
    EXPECT_EQ(save->xp() - xpBefore, 40);
    EXPECT_EQ(Events("Area:Owned"), 1);
}

TEST_F(TaskSystemManagerTest, FillTroughTasksCompleteAtStartOnlyByTheirOwnTroughFlag) {
    struct Case {
        AnimalType animal;
        bool cornFilled, chickenFilled;
        bool completes;
    };
    // The corn flag completes the camel task and the chicken flag the chicken task. The goat row
    // sets both flags and still stays open, so no other trough is taken as filled.
    const Case cases[] = {{AnimalType::camel, true, false, true},
                          {AnimalType::camel, false, true, false},
                          {AnimalType::chicken, false, true, true},
                          {AnimalType::goat, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.animal));
        engine::PlayerPrefs::DeleteAll();
        baseData fill = Task(TaskType::FillTroughTask, 0, "Fill");
        fill.animalType = c.animal;
        Data({fill, Sells(2)[1]});
        // The flags have to be set before Restart, which also starts the list: that start is the
        // moment they are looked at.
        PrefManager::set_CornTroughFilled(c.cornFilled ? 1 : 0);
        PrefManager::set_ChickenTroughFilled(c.chickenFilled ? 1 : 0);
        Restart();
        EXPECT_EQ(Current(), c.completes ? "" : "Fill");
        EXPECT_EQ(Events("Fill"), c.completes ? 1 : 0);
    }
}

// One task and its follower; a report and what it must do.
struct HookCase {
    const char* name;
    baseData task;
    bool tutorialDone;
    // Stored as the chicken area's unlocked flag, which together with the finished main tutorial
    // puts the game in a side tutorial.
    bool sideTutorialPending;
    // Kept as a function because the manager instance it calls belongs to the world that Restart
    // builds later, after this table is made.
    std::function<void()> report;
    bool completes;
    int progress;  // the saved progress after the report (when it does not complete)
};

// Takes the record by value, so the edit touches only this copy and the tasks below can be const
// and built in one expression.
baseData With(baseData t, std::function<void(baseData&)> f) {
    f(t);
    return t;
}

TEST_F(TaskSystemManagerTest, HooksCountOnlyTheirOwnKindTargetAndPhase) {
    const baseData sellAny =
        With(Task(TaskType::SellItemTask, 2, "T"), [](baseData& t) { t.itemType = ItemType::none; });
    const baseData sellMilk =
        With(Task(TaskType::SellItemTask, 2, "T"), [](baseData& t) { t.itemType = ItemType::milkBottle; });
    const baseData milkBooster = With(Task(TaskType::UseBooster, 0, "T"),
                                      [](baseData& t) { t.boosterType = BoostersType::milkBooster; });
    const baseData cornHarvest =
        With(Task(TaskType::GrowCropsTask, 2, "T"), [](baseData& t) { t.itemType = ItemType::corn; });
    // The task's animal is the goat: a goat report matches it and a cow report does not. Its count
    // of 0 means one matching report is enough, as for the area, helper and booster tasks.
    const baseData camelTrough =
        With(Task(TaskType::FillTroughTask, 0, "T"), [](baseData& t) { t.animalType = AnimalType::goat; });
    const baseData herdCamels =
        With(Task(TaskType::HerdAnimalTask, 2, "T"), [](baseData& t) { t.animalType = AnimalType::camel; });
    const baseData area =
        With(Task(TaskType::AreaUnlockingTask, 0, "T"), [](baseData& t) { t.areaId = mapArea::goatsArea1; });
    const baseData helper = With(Task(TaskType::HelpersUnlockingTask, 0, "T"),
                                 [](baseData& t) { t.upgradeId = UpgradeID::goatHelper; });
    const baseData pick =
        With(Task(TaskType::pickItemTask, 2, "T"), [](baseData& t) { t.itemType = ItemType::steak; });
    // A target of 4 leaves room for a report of 3 to be seen as progress 3, which shows that the
    // whole amount is added and not one per call.
    const baseData machine = With(Task(TaskType::DropBottlesInCheeseMachine, 4, "T"),
                                  [](baseData& t) { t.itemType = ItemType::milkBottle; });

    // Phases differ by kind. Corn harvests count during the main tutorial, while trough fills and
    // herding don't; a booster counts during a side tutorial, while a sale doesn't.
    const std::vector<HookCase> cases = {
        {"sell none counts every item", sellAny, true, false,
         [] {
             // Two different items are sold against a target of 2, so the task completes only if
             // both sales count.
             TaskSystemManager::instance->UpdateItemSellingTask(ItemType::wool, 1);
             TaskSystemManager::instance->UpdateItemSellingTask(ItemType::egg, 1);
         },
         true, 0},
        {"sell of another item", sellMilk, true, false,
         [] { TaskSystemManager::instance->UpdateItemSellingTask(ItemType::egg, 1); }, false, 0},
        {"booster grant during a side tutorial", milkBooster, true, true,
         [] { TaskSystemManager::instance->UpdateUseBoosterTask(BoostersType::milkBooster); }, true, 0},
        {"another booster", milkBooster, true, false,
         [] { TaskSystemManager::instance->UpdateUseBoosterTask(BoostersType::spinWheel); }, false, 0},
        {"sale during a side tutorial", sellAny, true, true,
         [] { TaskSystemManager::instance->UpdateItemSellingTask(ItemType::egg, 1); }, false, 0},
        {"corn harvest", cornHarvest, false, false,
         [] { TaskSystemManager::instance->UpdateGrowCropsTask(ItemType::corn, 1); }, false, 1},
        {"wheat harvest on a corn task", cornHarvest, true, false,
         [] { TaskSystemManager::instance->UpdateGrowCropsTask(ItemType::wheat, 1); }, false, 0},
        {"trough fill during the tutorial", camelTrough, false, false,
         [] { TaskSystemManager::instance->UpdateFillTroughsTask(AnimalType::goat); }, false, 0},
        {"trough fill after the tutorial", camelTrough, true, false,
         [] { TaskSystemManager::instance->UpdateFillTroughsTask(AnimalType::goat); }, true, 0},
        {"another trough", camelTrough, true, false,
         [] { TaskSystemManager::instance->UpdateFillTroughsTask(AnimalType::cow); }, false, 0},
        {"herding during the tutorial", herdCamels, false, false,
         [] { TaskSystemManager::instance->UpdateHerdAnimalTask(AnimalType::camel, 1); }, false, 0},
        {"herding after the tutorial", herdCamels, true, false,
         [] { TaskSystemManager::instance->UpdateHerdAnimalTask(AnimalType::camel, 1); }, false, 1},
        {"another area bought", area, true, false,
         [] { TaskSystemManager::instance->UpdateUnlockAreaTask(mapArea::cowArea1); }, false, 0},
        {"the area bought", area, true, false,
         [] { TaskSystemManager::instance->UpdateUnlockAreaTask(mapArea::goatsArea1); }, true, 0},
        {"the helper hired", helper, true, false,
         [] { TaskSystemManager::instance->UpdateUnlockHelpersTask(UpgradeID::goatHelper); }, true, 0},
        {"another kind's report", helper, true, false,
         [] { TaskSystemManager::instance->UpdateCompleteOrderTask(1); }, false, 0},
        {"picked items step by one", pick, true, false,
         [] { TaskSystemManager::instance->UpdatePickItemTask(ItemType::steak, 1); }, false, 1},
        {"a machine report of three", machine, true, false,
         [] { TaskSystemManager::instance->UpdateDropBottlesInCheeseMAchine(ItemType::milkBottle, 3); },
         false, 3},
        {"a machine report of another item", machine, true, false,
         [] { TaskSystemManager::instance->UpdateDropBottlesInCheeseMAchine(ItemType::olives, 3); }, false,
         0},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        Data({c.task, Sells(2)[1]});
        Restart();
        ASSERT_EQ(Current(), "T");
        // The phase is set after the start, so each row has "T" running first and only the report
        // meets the changed flags.
        save->set_tutorialCompleted(c.tutorialDone ? 1 : 0);
        save->set_ChickenAreaUnlocked(c.sideTutorialPending ? 1 : 0);
        c.report();
        EXPECT_EQ(Current(), c.completes ? "" : "T");
        EXPECT_EQ(save->TaskCounter(), c.completes ? 1 : 0);
        EXPECT_EQ(Events("T"), c.completes ? 1 : 0);
        if (!c.completes) {
            EXPECT_EQ(save->TasksCount(), c.progress);
        }
    }
}

// The hold belongs to the run in which the second task was finished. The index is saved at
// completion, not when the next task starts, so a restart finds index 2 and begins there without
// the hold.
TEST_F(TaskSystemManagerTest, SecondTaskDoneDuringTheTutorialHoldsTheThirdUntilItEndsButARestartDoesNot) {
    Data(Sells(4));
    Start();
    EXPECT_EQ(Current(), "E0");
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::milkBottle, 1);
    Seconds(2.6);
    ASSERT_EQ(Current(), "E1");
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::milkBottle, 1);
    // The box and its tick change to their finished look in the same call that completes the task,
    // before any time passes.
    EXPECT_EQ(tasks->taskSystemBg->spriteId, "task_box_done");
    EXPECT_EQ(tasks->tickImage->spriteId, "task_tick_done");
    Seconds(2.0);
    EXPECT_LT(tasks->taskSystemBg->transform().localScale().x, 0.01f);  // shrunk
    // Far longer than the usual wait, so the third task is truly held and not just late.
    Seconds(30);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(save->TaskCounter(), 2);

    // A new run during the tutorial starts index 2 at once.
    Restart();
    EXPECT_EQ(Current(), "E2");
    // The tutorial is still unfinished here, yet E3 follows after the ordinary wait: the hold
    // applies to the step from the second task to the third.
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::milkBottle, 1);
    Seconds(2.6);
    EXPECT_EQ(Current(), "E3");

    // In the first run, the tutorial's end releases the held task.
    engine::PlayerPrefs::DeleteAll();
    Data(Sells(4));
    Restart();
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::milkBottle, 1);
    Seconds(2.6);
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::milkBottle, 1);
    Seconds(10);
    EXPECT_EQ(Current(), "");
    save->set_tutorialCompleted(1);
    // The waiting time has long run out, so the end of the tutorial releases the task within two
    // frames and not after another 2.5 seconds.
    Frames(2);
    EXPECT_EQ(Current(), "E2");
    EXPECT_EQ(tasks->taskSystemBg->spriteId, "task_box");
}

TEST_F(TaskSystemManagerTest, FirstMigrationSendsOlderSavesBackToTheFirstAreaTheyLack) {
    struct Case {
        int index;
        std::vector<mapArea> owned;
        int expected;
        int firstMigrated;
    };
    // A save goes back to the index of the first area it lacks. Index 14 with shCamelArea2 and
    // datesArea1 owned returns to 12, while index 4 lies before the first such area and stays. The
    // last row goes the other way: owning cheeseMachineArea1 lifts index 3 to 20.
    const std::vector<Case> cases = {
        {4, {}, 4, 0},
        {6, {}, 5, 0},
        {9, {mapArea::shCamelArea2}, 7, 0},
        {14, {mapArea::shCamelArea2, mapArea::datesArea1}, 12, 0},
        {19, {mapArea::shCamelArea2, mapArea::datesArea1, mapArea::dhCamelArea1}, 17, 0},
        {3, {mapArea::cheeseMachineArea1}, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        engine::PlayerPrefs::DeleteAll();
        // Thirty tasks keep index 20 within the list, and each event name carries its index, so
        // Current shows where the save landed.
        Data(Sells(30));
        Boot();
        save->set_TaskCounter(c.index);
        for (mapArea a : c.owned) save->setAreaUnlockStatue(a);
        tasks->AddDataInQueue();
        EXPECT_EQ(save->TaskCounter(), c.expected);
        EXPECT_EQ(Current(), "E" + std::to_string(c.expected));
        // The two keys say different things. kFirstMigrationKey becomes 1 in each row because the
        // check has run; kFirstMigratedKey does so only where the save was moved forward.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TaskSystemManager::kFirstMigratedKey, 0), c.firstMigrated);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TaskSystemManager::kFirstMigrationKey, 0), 1);
        // Boot builds into whatever world exists, so the used one is replaced here before the next
        // row.
        world.reset();
        world = std::make_unique<engine::World>();
    }
}

TEST_F(TaskSystemManagerTest, SecondMigrationAtIndexTwentyFiveJumpsPastOwnedAreasOnceAndRebuildsTheQueue) {
    Data(Sells(60));
    Boot();
    // This area makes the first migration lift the new save from 0 to 20, which leaves five tasks
    // to play before index 25. The other two areas matter only to the second migration.
    save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
    save->setAreaUnlockStatue(mapArea::cabbageArea1);
    save->setAreaUnlockStatue(mapArea::goatsArea1);
    tasks->AddDataInQueue();
    ASSERT_EQ(Current(), "E20");
    // Each task is finished and waited out in turn, because the second migration is tied to
    // reaching index 25 in play. Completing E24 reaches it, so E25 never appears.
    for (int i = 20; i < 25; ++i) {
        ASSERT_EQ(Current(), "E" + std::to_string(i));
        TaskSystemManager::instance->UpdateItemSellingTask(ItemType::egg, 1);
        Seconds(2.6);
    }
    EXPECT_EQ(save->TaskCounter(), 57);
    EXPECT_EQ(Current(), "E57");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TaskSystemManager::kSecondMigrationKey, 0), 1);
    // Sells(60) ends at index 59. With 57 running, only 58 and 59 are left, so the queue was
    // rebuilt from the new index and the skipped tasks are gone.
    EXPECT_EQ(tasks->taskQueue.size(), 2u);

    // Neither migration runs again: a later start keeps the index.
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::egg, 1);
    // No wait is needed first: completing E57 has already saved index 58.
    Restart();
    EXPECT_EQ(save->TaskCounter(), 58);
    EXPECT_EQ(Current(), "E58");
}

TEST_F(TaskSystemManagerTest, UnknownEnumerationValuesKeepTheirDefaultWithALogLine) {
    // The two raw strings join into one JSON text. It has only ListB, which is the list used when
    // no remote variant is set. Enumerations are written both as names and as numbers, with 42,
    // "banana" and 99 as the unknown values.
    engine::PlayerPrefs::SetString(
        TaskSystemManager::kTaskDataKey,
        R"({"ListB":[{"description":"a","taskType":42,"itemType":"banana","areaId":"goatsArea1","count":4},)"
        R"({"description":"b","taskType":"GrowCropsTask","itemType":3,"animalType":99}]})");
    // The boot alone fills the list, so the parsed records can be examined without starting a
    // task.
    Boot();
    ASSERT_EQ(tasks->tasks.size(), 2u);
    EXPECT_EQ(tasks->tasks[0].taskType, TaskType::AreaUnlockingTask);
    EXPECT_EQ(tasks->tasks[0].itemType, ItemType::milkBottle);
    // A bad value costs only its own field: the area and the count that follow it in the same
    // record are still read.
    EXPECT_EQ(tasks->tasks[0].areaId, mapArea::goatsArea1);
    EXPECT_EQ(tasks->tasks[0].count, 4);
    EXPECT_EQ(tasks->tasks[1].taskType, TaskType::GrowCropsTask);
    // The number 3 is a known item and is accepted like a name, so a numeric value is not an error
    // in itself.
    EXPECT_EQ(tasks->tasks[1].itemType, ItemType::corn);
    EXPECT_EQ(tasks->tasks[1].animalType, AnimalType::camel);
    EXPECT_TRUE(Logged("taskType 42"));
    EXPECT_TRUE(Logged("banana"));
    EXPECT_TRUE(Logged("animalType 99"));
}

TEST_F(TaskSystemManagerTest, RemoteVariantOneChoosesListA) {
    doubleJsonTask d;
    // The lists differ in length and in the first event name, so the result shows which one was
    // chosen.
    d.ListA = Sells(1);
    d.ListB = Sells(2);
    d.ListA[0].gaEvent = "A";
    engine::PlayerPrefs::SetString(TaskSystemManager::kTaskDataKey, engine::Json::Write(d));
    // The handler has to exist before Start, because the boot inside it already picks and fills
    // the list.
    w().CreateGameObject("Config")->AddComponent<RemoteConfigHandler>()->ValueAreaData = "1";
    Start();
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(tasks->tasks.size(), 1u);
}

}  // namespace
}  // namespace goals_test

namespace goals_test {
namespace {

TEST_F(TaskSystemManagerTest, ArrowWaitsForTheTutorialAndTheCornGuideLineEndsWithItsTask) {
    baseData corn = Task(TaskType::GrowCropsTask, 2, "Corn");
    corn.itemType = ItemType::corn;
    // Counts of 49 and 50 sit on either side of the limit for the arrow: the first order task may
    // show it, the second may not.
    Data({Task(TaskType::CompleteOrderTask, 49, "Orders49"),
          Task(TaskType::CompleteOrderTask, 50, "Orders50"), corn, Sells(4)[3]});
    Start();
    engine::GameObject* arrow = tasks->guideArrow.get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->activeSelf());  // the tutorial still runs

    save->set_tutorialCompleted(1);
    // Called directly because the task was already running when the tutorial ended, and the test
    // wants the arrow judged again for that same task.
    tasks->ShowArrowWithTask();
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(arrow->transform().position(), trains->transform().position());

    // One report of 49 fills the whole target, and the arrow goes at completion without waiting
    // for the next task.
    TaskSystemManager::instance->UpdateCompleteOrderTask(49);
    EXPECT_FALSE(arrow->activeSelf());
    Seconds(2.6);
    ASSERT_EQ(Current(), "Orders50");
    EXPECT_FALSE(arrow->activeSelf());  // a big order count shows no arrow

    TaskSystemManager::instance->UpdateCompleteOrderTask(50);
    Seconds(2.6);
    ASSERT_EQ(Current(), "Corn");
    // Starting the corn task switches on both the guide line and the guidance flag, even though
    // the main tutorial is finished.
    EXPECT_TRUE(line->activeSelf());
    EXPECT_TRUE(tutorial->ftueIsPlaying);
    TaskSystemManager::instance->UpdateGrowCropsTask(ItemType::corn, 1);
    TaskSystemManager::instance->UpdateGrowCropsTask(ItemType::corn, 1);
    // Two harvests of one reach the target of 2. The next task is still waiting, so it is the
    // completion that removes the line and clears the flag.
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(line->activeSelf());
    EXPECT_FALSE(tutorial->ftueIsPlaying);
}

}  // namespace
}  // namespace goals_test

namespace goals_test {
namespace {

TEST_F(TaskSystemManagerTest, StartScreenOpensTheHudAndHoldsThePansUnlessTheLoginRewardIsOpen) {
    struct Case {
        const char* name;
        int tutorialsPlayed;
        bool rewardOpen;
        double hudAfter;  // seconds until the HUD is open; < 0: it is not opened
    };
    const Case cases[] = {
        {"new player", 0, false, 0}, {"later run", 3, false, 0.5}, {"login reward open", 3, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        Data(Sells(2));
        // Set before Boot, which calls it while the scene is built. The window starts inactive, so
        // it counts as open only in the case that opens it.
        extraScene = [this](engine::World& wd) {
            engine::GameObject* go = wd.CreateGameObject("DailyRewardWindow");
            go->AddComponent<engine::RectTransform>();
            go->transform().SetParent(&shell.canvas->transform());
            go->AddComponent<DailyRewardWindow>();
            go->SetActive(false);
        };
        world.reset();
        world = std::make_unique<engine::World>();
        Boot();
        // The number of tutorials played picks the delay: 0 opens the HUD at once, 3 after half a
        // second.
        save->set_TutorialsPlayedCount(c.tutorialsPlayed);
        if (c.rewardOpen) shell.uiManager->OpenWindow<DailyRewardWindow>();
        // Raised by hand so that a later false proves the start lowered it. With the login reward
        // open it must remain true.
        tasks->popUpsDone = true;
        tasks->AddDataInQueue();
        EXPECT_EQ(Current(), "E0");
        if (c.hudAfter < 0) {
            // Well past the half second of a later run, so the HUD is being left closed and is not
            // merely delayed.
            Seconds(3);
            EXPECT_FALSE(shell.uiManager->CheckScreenActiveState<GameWindow>());
            EXPECT_TRUE(tasks->popUpsDone);  // kept from the scene
            continue;
        }
        if (c.hudAfter > 0) {
            // Stops at 0.45 seconds with the HUD still closed; the next step of 0.1 reaches 0.55,
            // past the delay.
            Seconds(c.hudAfter - 0.05);
            EXPECT_FALSE(shell.uiManager->CheckScreenActiveState<GameWindow>());
        }
        Seconds(0.1);
        EXPECT_TRUE(shell.uiManager->CheckScreenActiveState<GameWindow>());
        EXPECT_FALSE(tasks->popUpsDone);
        // The flag stays low while the pans are held and has to rise by itself within these 2.5
        // seconds.
        Seconds(2.5);
        EXPECT_TRUE(tasks->popUpsDone);
    }
}

}  // namespace
}  // namespace goals_test
