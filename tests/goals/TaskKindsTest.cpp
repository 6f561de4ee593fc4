// The task kinds: counting, completion at the target, the panel text in either language, the
// saved progress across a restart, and a harvest in the farm filling the counter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PrefManager.h"
#include "farm/WheatCropPatch.h"
#include "goals/SellItemsTask.h"
#include "tests/farm/CropFieldsTestWorld.h"
#include "tests/goals/TaskTestWorld.h"

namespace goals_test {
namespace {

// Drives the task kinds through the report calls of TaskSystemManager and checks the current task,
// the completion events, the panel and the saved counts. Tasks are queued with Data before Start,
// Restart or AddDataInQueue brings the first one up; reports then fill its counter until the
// target is reached, after which there is no current task for a while. Progress lives in the save,
// which is how a restarted scene resumes. A second fixture leaves the reporting to crop patches
// harvested in the farm.
class TaskKindsTest : public TaskTestWorld {};

TEST_F(TaskKindsTest, ACountedTaskWithCountZeroCompletesOnItsFirstReport) {
    struct Case {
        TaskType type;
        ItemType item;
        std::function<void()> report;
    };
    // The reports look up the manager's instance when they are called, because this table is built
    // before Restart sets up the scene for each case.
    const Case cases[] = {
        {TaskType::CompleteOrderTask, ItemType::none,
         [] { TaskSystemManager::instance->UpdateCompleteOrderTask(1); }},
        {TaskType::GrowCropsTask, ItemType::wheat,
         [] { TaskSystemManager::instance->UpdateGrowCropsTask(ItemType::wheat, 1); }},
        {TaskType::HerdAnimalTask, ItemType::none,
         [] { TaskSystemManager::instance->UpdateHerdAnimalTask(AnimalType::camel, 1); }},
        {TaskType::SellItemTask, ItemType::cheese,
         [] { TaskSystemManager::instance->UpdateItemSellingTask(ItemType::cheese, 1); }},
        {TaskType::packDatesTask, ItemType::none,
         [] { TaskSystemManager::instance->UpdatePackDatesTask(1); }},
        {TaskType::DropBottlesInCheeseMachine, ItemType::date,
         [] { TaskSystemManager::instance->UpdateDropBottlesInCheeseMAchine(ItemType::date, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Clears the progress saved by the previous case, which has already moved on past its
        // first task.
        engine::PlayerPrefs::DeleteAll();
        baseData t = Task(c.type, 0, "Zero");
        t.itemType = c.item;
        // A second task is queued behind the one under test. Current is still empty right after
        // completion because the next task only appears after a pause.
        Data({t, Sells(2)[1]});
        Restart();
        save->set_tutorialCompleted(1);
        ASSERT_EQ(Current(), "Zero");
        c.report();
        EXPECT_EQ(Current(), "");
        EXPECT_EQ(Events("Zero"), 1);
    }
}

TEST_F(TaskKindsTest, ASellItemsObjectNeverSetUpRequiresFive) {
    EXPECT_EQ(SellItemsTask().required, 5);
    Data({});
    Start();
    // With no tasks queued, nothing sets the sell task up, so it keeps the same default of five as
    // the bare object above.
    EXPECT_EQ(tasks->sellItemTask.required, 5);
}

TEST_F(TaskKindsTest, PanelTextFollowsEitherLanguageSettingAndAnyOtherLeavesItWhileCountingGoesOn) {
    baseData sell = Task(TaskType::SellItemTask, 2, "Sell");
    sell.itemType = ItemType::milkBottle;
    Data({sell, Sells(2)[1]});

    // Arabic needs both settings, this saved one and the one in the hub's game values, since a 0
    // in either gives English.
    PrefManager::set_selectedLanguage(1);
    Boot();
    hub->gameValues->selectedLanguage = GameValues::Languages::arabic;
    tasks->AddDataInQueue();
    EXPECT_EQ(PanelText(), "افعل 2 الآن");
    EXPECT_EQ(CounterText(), "0/2");
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::milkBottle, 1);
    EXPECT_EQ(CounterText(), "1/2");
    EXPECT_FLOAT_EQ(hud->taskFiller->fillAmount(), 0.5f);

    // English wins when either setting says 0.
    hub->gameValues->selectedLanguage = GameValues::Languages::english;
    // The saved setting is still 1 here, so the English text comes from the hub's value alone.
    tasks->SetDataTranslated();
    EXPECT_EQ(PanelText(), "Do 2 now");

    // Neither 0 nor 1: the report counts and completes, the text stays.
    hub->gameValues->selectedLanguage = static_cast<GameValues::Languages>(7);
    PrefManager::set_selectedLanguage(7);
    // This second report reaches the target of 2 and sends the event, yet the counter still reads
    // "1/2" because no text is written for an unknown language.
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::milkBottle, 1);
    EXPECT_EQ(Events("Sell"), 1);
    EXPECT_EQ(PanelText(), "Do 2 now");
    EXPECT_EQ(CounterText(), "1/2");
}

TEST_F(TaskKindsTest, ALanguageSwitchRewritesThePanelOneSecondLaterCounterIncluded) {
    baseData sell = Task(TaskType::SellItemTask, 4, "Sell");
    // With none as its item, the task counts whatever is sold, which is why the egg below raises
    // it to 1 of 4.
    sell.itemType = ItemType::none;
    Data({sell, Sells(2)[1]});
    PrefManager::set_selectedLanguage(0);
    Start();
    TaskSystemManager::instance->UpdateItemSellingTask(ItemType::egg, 1);
    ASSERT_EQ(PanelText(), "Do 4 now");
    // Spoils the text and the counter and passes false for the filler, so the checks after the
    // switch can only pass if the whole panel is written again.
    hud->TaskSystemData("stale", false, "", 0);

    hub->gameValues->selectedLanguage = GameValues::Languages::arabic;
    PrefManager::set_selectedLanguage(1);
    shell.uiManager->LanguageSwitch();
    // 0.9 seconds stays short of the one-second delay, and the further 0.2 takes the total to 1.1,
    // just past it.
    Seconds(0.9);
    EXPECT_EQ(PanelText(), "stale");
    Seconds(0.2);
    EXPECT_EQ(PanelText(), "افعل 4 الآن");
    EXPECT_EQ(CounterText(), "1/4");
    EXPECT_TRUE(hud->fillerArea->activeSelf());
}

TEST_F(TaskKindsTest, MultiItemReportsSaveTheKindsCountSoARestartResumesFromIt) {
    baseData machine = Task(TaskType::DropBottlesInCheeseMachine, 10, "Machine");
    machine.itemType = ItemType::milkBottle;
    Data({machine, Sells(2)[1]});
    Start();
    TaskSystemManager::instance->UpdateDropBottlesInCheeseMAchine(ItemType::milkBottle, 3);
    TaskSystemManager::instance->UpdateDropBottlesInCheeseMAchine(ItemType::milkBottle, 3);
    EXPECT_EQ(tasks->dropBottlesForCheeseTask.obtained, 6);
    EXPECT_EQ(save->TasksCount(), 6);

    // The new scene has to take its 6 from the save, since the reports are not repeated.
    Restart();
    EXPECT_EQ(tasks->dropBottlesForCheeseTask.obtained, 6);
    EXPECT_EQ(CounterText(), "6/10");
    // 6 + 3 makes 9 of 10, so the task stays. One more completes it, which sets the saved count
    // back to 0 and moves the saved task counter to 1.
    TaskSystemManager::instance->UpdateDropBottlesInCheeseMAchine(ItemType::milkBottle, 3);
    EXPECT_EQ(Current(), "Machine");
    TaskSystemManager::instance->UpdateDropBottlesInCheeseMAchine(ItemType::milkBottle, 1);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(save->TasksCount(), 0);
    EXPECT_EQ(save->TaskCounter(), 1);
}

// The farm's own crop patches report to the task list.
class TaskHarvestTest : public farm_test::CropFieldsTestWorld {
  protected:
    void TearDown() override {
        CropFieldsTestWorld::TearDown();
    }
};

TEST_F(TaskHarvestTest, HarvestsInTheFarmFillTheGrowCropsCounterCornOnlyNearThePlayer) {
    baseData corn = Task(TaskType::GrowCropsTask, 1, "Corn");
    corn.itemType = ItemType::corn;
    baseData wheat = Task(TaskType::GrowCropsTask, 1, "Wheat");
    wheat.itemType = ItemType::wheat;
    Data({corn, wheat, Sells(3)[2]});
    Boot();
    TaskSystemManager* tasks = BuildTaskScene(w(), *hub);
    Frames(1);
    tasks->AddDataInQueue();
    ASSERT_EQ(tasks->currentTask->gaEvent, "Corn");

    // Far from the player the harvest goes to the table but not to the task.
    ASSERT_GE((player->transform().position() - Patch(0)->transform().position()).magnitude(), 3.0f);
    // Puts the patch straight into its harvest stage, so the test need not wait for the crop to
    // grow.
    Patch(0)->LoadStage(CropStages::harvest);
    Frames(1);
    Patch(0)->Harvest();
    EXPECT_EQ(save->TasksCount(), 0);
    // The target is 1, so a single counted harvest would already have cleared the current task.
    ASSERT_TRUE(tasks->currentTask);

    // Standing on the second patch brings the distance to zero, so this corn harvest counts and
    // completes the task.
    PlacePlayer(Patch(1)->transform().position());
    Patch(1)->LoadStage(CropStages::harvest);
    Frames(1);
    Patch(1)->Harvest();
    EXPECT_FALSE(tasks->currentTask);
    EXPECT_EQ(save->TaskCounter(), 1);
    // The next task comes up only after a pause, so the wheat harvest must wait for it or it would
    // have no task to count towards.
    Seconds(2.6);
    ASSERT_EQ(tasks->currentTask->gaEvent, "Wheat");

    // A wheat patch counts wherever it stands.
    auto* patch = w().CreateGameObject("WheatPatch")->AddComponent<WheatCropPatch>();
    patch->storageStack = table;
    patch->ScriptableData = CropsData::Asset("Wheat", "WheatStage", "WheatPatches");
    patch->LoadStage(CropStages::harvest);
    Frames(1);
    patch->Harvest();
    EXPECT_FALSE(tasks->currentTask);
    EXPECT_EQ(save->TaskCounter(), 2);
}

}  // namespace
}  // namespace goals_test
