#pragma once
// The farm scene with the trade builder's counters and train zone, on a fresh in-memory store,
// started from what the store holds (Boot) and again from the same store (Restart), with the guided
// task list running one long task of countedTask's kind, so that it counts the counters' reports.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/OrdersList.h"
#include "core/PoolManager.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/FarmScene.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "goals/doubleJsonTask.h"
#include "tests/core/CoreTestWorld.h"
#include "trade/Customer.h"
#include "trade/CustomerHandler.h"
#include "trade/CustomerQueue.h"
#include "trade/ItemPusherToSales.h"
#include "trade/TradeScene.h"

namespace trade_test {

class TradeTestWorld : public core_test::CoreTestWorld {
  protected:
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        CoreTestWorld::TearDown();
    }
    // One of our authored data sets, as the remote-data cache keeps it.
    static void Cache(const char* dataSet, const char* key) {
        std::ifstream in(FarmLayout::DataFolder() / "titledata" / (std::string(dataSet) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        engine::PlayerPrefs::SetString(key, text.str());
    }
    static void UseAuthoredOrders() { Cache("OrderSystemDetailsV2", OrdersList::Order_Details_DATA_JSON); }

    // Builds the farm scene from the store and runs until play has started.
    void Boot() {
        WriteCountedTask();
        Cache("ByProductsDataV3", GameManager::ByProducts_DATA_JSON);
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        save->LoadDeviceRecords();
        w().RegisterScene(1, "GamePlay", [](engine::World& world) {
            const FarmLayout layout = FarmLayout::Load();
            GameManager* h = BuildCoreScene(world, layout);
            BuildFarmScene(world, layout, *h);
            BuildTradeScene(world, layout, *h);
            world.CreateGameObject("TaskSystemManager")->AddComponent<TaskSystemManager>();
        });
        w().LoadSceneImmediate(1);
        Seconds(1);  // play starts 0.8 s in
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        tasks = TaskSystemManager::instance.get();
        ASSERT_NE(tasks, nullptr);
        if (!tasks->currentTask) tasks->AddDataInQueue();  // the hub's start may already have
        ASSERT_TRUE(tasks->currentTask);
        countedAtBoot = save->TasksCount();
        pool = hub->poolManager.get();
        player = hub->playerController.get();
        playerStack = hub->playerStackController.get();
        first = hub->customerHandler1.get();
        second = hub->customerHandler2.get();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        engine::Input::Get().ReleaseStick();
    }
    // The same store, a new run of the game.
    void Restart() {
        world.reset();
        world = std::make_unique<engine::World>();
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 9, 0, 0));
        Boot();
    }

    // A task of countedTask's kind for any item that the counters never finish.
    void WriteCountedTask() const {
        baseData task;
        task.taskType = countedTask;
        task.itemType = ItemType::none;
        task.count = 100000;
        task.gaEvent = "Counted";
        doubleJsonTask data;
        data.ListA = data.ListB = {task};
        engine::PlayerPrefs::SetString(TaskSystemManager::kTaskDataKey, engine::Json::Write(data));
    }
    // Reports the task list counted since the boot: items sold, or orders completed.
    int Counted() const { return save->TasksCount() - countedAtBoot; }

    gameItem* Item(ItemType type) { return pool->getItem(type); }
    // Items pushed at once; eggs as a carrier holds them, no longer loose pickables.
    void Fill(StackHandler& s, int n, ItemType type) {
        for (int i = 0; i < n; ++i) {
            gameItem* item = Item(type);
            if (auto* box = item->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
            s.pushObj(item, 0, true, false, false);
        }
    }
    void PutPlayer(engine::Vector3 at) { player->transform().set_position(at); }
    engine::Vector3 Away() const { return {50, 0, 50}; }
    void OneFixedStep() {
        const int64_t before = w().fixedStepCount();
        while (w().fixedStepCount() == before) Frames(1);
    }
    engine::GameObject* Find(const std::string& path) { return w().FindPath(path); }
    engine::Vector3 PointOf(const std::string& path) { return Find(path)->transform().position(); }
    StackHandler* SaleStack(CustomerHandler& h, ItemType type) {
        return h.GetComponentInChildren<ItemPusherToSales>()->GetStackForType(type);
    }

    GameSavedDataManager* save = nullptr;
    // The price of one item in the authored price list the farm loaded.
    int AuthoredPrice(ItemType type) const { return hub->byProductData->PriceOf(type).value_or(0); }
    GameManager* hub = nullptr;
    PoolManager* pool = nullptr;
    PlayerController* player = nullptr;
    StackHandler* playerStack = nullptr;
    CustomerHandler* first = nullptr;
    CustomerHandler* second = nullptr;
    TaskSystemManager* tasks = nullptr;
    TaskType countedTask = TaskType::SellItemTask;
    int countedAtBoot = 0;
};

}  // namespace trade_test
