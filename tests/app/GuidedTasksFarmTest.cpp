// The guided task list in the whole farm: the authored list runs and a purchase through the area
// manager completes an area task.
#include <gtest/gtest.h>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/HudLine.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "goals/TaskSystemManager.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"

namespace {

class GuidedTasksFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        // The save manager comes from the launch and outlives the scene load.
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        w().DontDestroyOnLoad(saves);
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
    GameSavedDataManager* save = nullptr;
};

TEST_F(GuidedTasksFarmTest, BuyingTheTasksAreaThroughTheAreaManagerCompletesItAndTheNextTaskFollows) {
    app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    save->set_TaskCounter(5);  // the second camel area's purchase
    w().LoadSceneImmediate(1);
    Seconds(1.5);  // play has begun and queued the tasks
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(tasks->currentTask);
    ASSERT_EQ(tasks->currentTask->areaId, mapArea::shCamelArea2);

    BuyManager* buying = GameManager::instance->buyManager.get();
    ASSERT_NE(buying, nullptr);
    int index = -1;
    for (size_t i = 0; i < buying->buyHandlers.size(); ++i)
        if (buying->buyHandlers[i] && buying->buyHandlers[i]->areaID == mapArea::shCamelArea2)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    buying->Buy(index);
    EXPECT_FALSE(tasks->currentTask);
    EXPECT_EQ(save->TaskCounter(), 6);
    Seconds(2.6);
    ASSERT_TRUE(tasks->currentTask);
    EXPECT_EQ(tasks->currentTask->taskType, TaskType::FillTroughTask);
    EXPECT_NE(app::HudLine(w()).find("task Fill a camel trough"), std::string::npos) << app::HudLine(w());
}

}  // namespace
