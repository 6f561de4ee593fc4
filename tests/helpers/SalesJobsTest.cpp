/*
 * Runs the train workers' and the corn shuttle's jobs in the farm scene, from choosing a table to
 * handing over the load. A wagon's want is the gap between its capacity and its count; the fixture
 * closes all the gaps at the start, and each test opens those it needs before or after switching a
 * worker on. The tests then follow currTask, the target point and the agent's destination, and
 * count goods on tables, in hands and in wagons. A log line with "Dream Team" marks a finished
 * delivery, so its count tells how many rounds really ended at the train.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "animals/FeedingArea.h"
#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "core/AchievementManager.h"
#include "core/PoolManager.h"
#include "engine/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/CropFieldsScene.h"
#include "farm/FarmSaves.h"
#include "farm/gameItem.h"
#include "helpers/Helper.h"
#include "helpers/HelperJobsScene.h"
#include "helpers/Salerbehaviour.h"
#include "helpers/StorerBehaviour.h"
#include "tests/helpers/HiringTestWorld.h"
#include "trade/TrainManager.h"

namespace {

using Task = Helper::HelperTask;

// The farm with its trains; every wagon is full (wants nothing) until a test says otherwise.
class SalesJobsTest : public helpers_test::HiringTestWorld {
  protected:
    // The base builds the scene and the hub first, as the pointers are read from it. Setting each
    // capacity to the present count leaves no wagon with room, so a worker has no reason to set
    // off unless a test gives it one.
    void SetUp() override {
        HiringTestWorld::SetUp();
        trains = hub->trainManager.get();
        ASSERT_NE(trains, nullptr);
        pool = hub->poolManager.get();
        milking = hub->milkingAreaController.get();
        ASSERT_TRUE(pool && milking);
        for (auto* wagon : Wagons()) wagon->maxPickAmount = wagon->stackCount;
        achievements = w().CreateGameObject("AchievementManager")->AddComponent<AchievementManager>();
        AchievementManager::instance = achievements;
    }
    // The instance is static and outlives the fixture, so it is cleared before the world goes;
    // otherwise the next test would start with a reference to this one's object.
    void TearDown() override {
        AchievementManager::instance.reset();
        HiringTestWorld::TearDown();
    }
    std::vector<StackHandler*> Wagons() const {
        return {trains->trainStackMilk.get(),       trains->trainStackMilkGoat.get(),
                trains->trainStackChickenEgg.get(), trains->trainStackCow.get(),
                trains->trainStackSheepWool.get(),  trains->trainStackOstrichEgg.get()};
    }
    // Counts from what is already aboard: with 2 in the wagon, a want of 1 makes the capacity 3. A
    // want of 0 makes the wagon full whatever it holds.
    static void Want(const engine::Ref<StackHandler>& wagon, int n) {
        wagon->maxPickAmount = wagon->stackCount + n;
    }
    void Put(StackHandler* table, ItemType kind, int n) {
        for (int i = 0; i < n; ++i) table->pushObj(pool->getItem(kind), 0, true, false, false);
    }
    Helper* Placed(const std::string& name) {
        engine::GameObject* go = w().FindPath(name);
        return go ? go->GetComponent<Helper>() : nullptr;
    }
    // Runs one frame after switching on, so the job exists and has made its first choice on
    // return. Tables and wants therefore have to be set before the call if that choice matters.
    Helper* Switch(const std::string& name) {
        Helper* h = Placed(name);
        EXPECT_NE(h, nullptr);
        if (h) h->gameObject().SetActive(true);
        Frames(1);
        return h;
    }
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0, n = static_cast<int>(maxSeconds * 60); i < n && !done(); ++i) Frames(1);
        return done();
    }
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
    // A point that is not set counts as not near, so a missing rest or return point fails a check
    // instead of crashing it.
    static bool Near(const Helper& h, const engine::Transform* point, float within = 0.3f) {
        return point && Flat(h.transform().position(), point->position()) < within;
    }
    // Covers the lines captured so far, so expected numbers grow over a test: 1 after the first
    // delivery, 2 after the second.
    int Lines(const std::string& text) const {
        int n = 0;
        for (const auto& line : engine::Debug::captured()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    // The egg table has no field of its own on the hub; it is the product stack of the first area
    // whose animal is the chicken. Empty entries are skipped, and without such an area the result
    // is null.
    StackHandler* EggTable() const {
        for (const auto& ref : hub->AreaProcessors)
            if (ref && ref->animalType == AnimalType::chicken) return ref->productStack.get();
        return nullptr;
    }

    TrainManager* trains = nullptr;
    PoolManager* pool = nullptr;
    MilkingAreaController* milking = nullptr;
    AchievementManager* achievements = nullptr;
};

TEST_F(SalesJobsTest, TheFirstTrainsWorkerCarriesCamelMilkThenGoatMilkToTheTrainThenTurnsToEggs) {
    StackHandler* camel = milking->milkStack.get();
    StackHandler* goat = milking->goatStack.get();
    StackHandler* eggs = EggTable();
    ASSERT_TRUE(camel && goat && eggs);
    Want(trains->trainStackMilk, 2);
    Want(trains->trainStackMilkGoat, 2);
    Want(trains->trainStackChickenEgg, 5);  // the train stays until the eggs come
    // Filled in the reverse of the expected order, eggs first and camel milk last, so the choice
    // of camel milk cannot come from which goods arrived first.
    Put(eggs, ItemType::egg, 1);
    Put(goat, ItemType::milkGoat, 2);
    Put(camel, ItemType::milkBottle, 2);
    Helper* h = Switch("SalesWorkerTrain1");
    auto* job = h->Job<Salerbehaviour>();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->currentStack.get(), camel);
    EXPECT_EQ(job->targetpoint.get(), h->pickPoint1.get());

    ASSERT_TRUE(StepUntil([&] { return trains->trainStackMilk->stackCount == 2; }, 40));
    // The goat milk wagon is still empty when the camel milk is delivered, although its goods were
    // ready too: one kind is carried per trip.
    EXPECT_EQ(trains->trainStackMilkGoat->stackCount, 0);
    EXPECT_EQ(camel->stackCount, 0);
    EXPECT_EQ(FarmSaves::TableCount(StackType::milk).value_or(-1), 0);
    // The task turns free a little after the wagon's count rises, so the log is read only once the
    // round has closed.
    ASSERT_TRUE(StepUntil([&] { return job->currTask == Task::free; }, 5));
    EXPECT_EQ(Lines("\"Dream Team\""), 1);

    ASSERT_TRUE(StepUntil([&] { return trains->trainStackMilkGoat->stackCount == 2; }, 40));
    ASSERT_TRUE(StepUntil([&] { return job->currTask == Task::free; }, 5));
    EXPECT_EQ(Lines("\"Dream Team\""), 2);
    EXPECT_EQ(goat->stackCount, 0);

    // The eggs are next: it sets off for their table.
    ASSERT_TRUE(StepUntil([&] { return job->currentStack.get() == eggs; }, 3));
    EXPECT_EQ(job->currTask, Task::pickItem);
    // The eggs are fetched from the second pick point, while the camel milk above used the first.
    EXPECT_EQ(job->targetpoint.get(), h->pickPoint2.get());
    EXPECT_TRUE(h->nvAgent->hasPath());
}

TEST_F(SalesJobsTest, WithoutAWagonWantingGoodsTheWorkerRestsOrWaitsAtItsTableWithoutLoading) {
    StackHandler* camel = milking->milkStack.get();
    // Goods alone do not start a trip: with 3 bottles on the table and no wagon wanting them, the
    // worker must stay at rest with no target.
    Put(camel, ItemType::milkBottle, 3);
    Helper* h = Switch("SalesWorkerTrain1");
    auto* job = h->Job<Salerbehaviour>();
    Seconds(3);
    EXPECT_TRUE(Near(*h, h->restPoint.get()));
    EXPECT_FALSE(job->targetpoint);
    EXPECT_EQ(h->stackHandler->stackCount, 0);

    // A wagon wants one bottle: it sets off; the train's want is met by someone else on the way.
    Want(trains->trainStackMilk, 1);
    // Waits for both a path and a target, since a worker walking home to rest also has a path.
    ASSERT_TRUE(StepUntil([&] { return h->nvAgent->hasPath() && job->targetpoint; }, 2));
    Seconds(2);
    Want(trains->trainStackMilk, 0);
    // No path left means it has arrived. The two further seconds at the table show that it keeps
    // its task but takes nothing while the wagon is full.
    ASSERT_TRUE(StepUntil([&] { return !h->nvAgent->hasPath(); }, 20));
    Seconds(2);
    EXPECT_LT(Flat(h->transform().position(), h->pickPoint1->position()), Salerbehaviour::kArrive);
    EXPECT_EQ(job->currTask, Task::pickItem);
    EXPECT_EQ(h->stackHandler->stackCount, 0);
    EXPECT_EQ(camel->stackCount, 3);

    // Room again: it loads all it can carry; the wagon fills with the first bottle and the rest
    // goes to the milk's return point, whose zone puts it back onto the table. (The egg wagon's
    // want keeps the train waiting.)
    Want(trains->trainStackChickenEgg, 5);
    Want(trains->trainStackMilk, 1);
    Frames(2);
    // All 3 bottles are taken although the wagon wants 1, so after the delivery 3 - 1 = 2 are left
    // over, the count awaited on the table below.
    EXPECT_EQ(h->stackHandler->stackCount, 3);
    EXPECT_EQ(camel->stackCount, 0);
    EXPECT_EQ(job->currTask, Task::dropItem);
    ASSERT_TRUE(StepUntil([&] { return trains->trainStackMilk->stackCount == 1; }, 30));
    // Noted frame by frame, because the worker may have moved on by the time the bottles are back
    // on the table.
    bool passedReturn = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            passedReturn = passedReturn || Near(*h, h->return2.get(), 2.0f);
            return camel->stackCount == 2;
        },
        20));
    EXPECT_TRUE(passedReturn);
    ASSERT_TRUE(StepUntil([&] { return job->currTask == Task::free; }, 2));
    // The round counts once, even though part of the load came back.
    EXPECT_EQ(Lines("\"Dream Team\""), 1);
    ASSERT_TRUE(StepUntil([&] { return Near(*h, h->restPoint.get()); }, 20));
}

TEST_F(SalesJobsTest, ATableEmptiedOnTheWaySendsTheWorkerBackToRest) {
    StackHandler* camel = milking->milkStack.get();
    Want(trains->trainStackMilk, 2);
    Put(camel, ItemType::milkBottle, 2);
    Helper* h = Switch("SalesWorkerTrain1");
    auto* job = h->Job<Salerbehaviour>();
    // Long enough to be on its way and, as the path shows, not yet at the table.
    Seconds(1);
    ASSERT_EQ(job->currTask, Task::pickItem);
    ASSERT_TRUE(h->nvAgent->hasPath());
    while (camel->canPick()) camel->popObj();  // the player took them
    // One frame is enough: the table is looked at again during the walk, not just on arrival.
    Frames(1);
    EXPECT_EQ(job->currTask, Task::free);
    ASSERT_TRUE(StepUntil([&] { return Near(*h, h->restPoint.get()); }, 20));
    EXPECT_EQ(h->stackHandler->stackCount, 0);
    // Nothing was delivered, so the abandoned trip must not be counted as a finished round.
    EXPECT_EQ(Lines("\"Dream Team\""), 0);
}

TEST_F(SalesJobsTest, ALoadTheTrainNoLongerTakesGoesToTheReturnPointOfItsKind) {
    struct Case {
        const char* worker;
        StackHandler* table;
        ItemType item;
        // Pointers to members let each row name the wagon on the train manager and the return
        // point on the worker, which are read through the objects at hand inside the loop.
        engine::Ref<StackHandler> TrainManager::*wagon;
        engine::Ref<engine::Transform> Helper::*ret;
    };
    const SheepAreaController* shearing = hub->SheeringAreaController.get();
    const ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_TRUE(shearing && nests);
    // The return point follows from the worker and the kind. The first worker takes eggs to
    // return1 and both milks to return2; the second takes cow milk to return1, wool to return2 and
    // ostrich eggs to return3.
    for (const Case& c : {
             Case{"SalesWorkerTrain1", milking->milkStack.get(), ItemType::milkBottle,
                  &TrainManager::trainStackMilk, &Helper::return2},
             Case{"SalesWorkerTrain1", milking->goatStack.get(), ItemType::milkGoat,
                  &TrainManager::trainStackMilkGoat, &Helper::return2},
             Case{"SalesWorkerTrain1", EggTable(), ItemType::egg, &TrainManager::trainStackChickenEgg,
                  &Helper::return1},
             Case{"SalesWorkerTrain2", milking->cowStack.get(), ItemType::milkCow,
                  &TrainManager::trainStackCow, &Helper::return1},
             Case{"SalesWorkerTrain2", shearing->productStack.get(), ItemType::wool,
                  &TrainManager::trainStackSheepWool, &Helper::return2},
             Case{"SalesWorkerTrain2", nests->productStack.get(), ItemType::ostrichegg,
                  &TrainManager::trainStackOstrichEgg, &Helper::return3},
         }) {
        SCOPED_TRACE(std::string(c.worker) + " " + std::to_string(static_cast<int>(c.item)));
        Helper* h = Switch(c.worker);
        auto* job = h->Job<Salerbehaviour>();
        ASSERT_NE(job, nullptr);
        ASSERT_NE(c.table, nullptr);
        // Places the job in the middle of a delivery without the walk: the table it came from, one
        // item in hand and the drop task. The table is set too, so the job knows which goods it is
        // carrying.
        job->currentStack = c.table;
        h->stackHandler->pushObj(pool->getItem(c.item), 0, true, false, false);
        job->currTask = Task::dropItem;
        Want(trains->*c.wagon, 1);
        Frames(1);
        EXPECT_LT(Flat(h->nvAgent->destination(), h->dropPoint->position()), 0.1f);
        // With the want gone the destination has to change on the next frame, while the task stays
        // a drop: the worker still has a load to get rid of.
        Want(trains->*c.wagon, 0);
        Frames(1);
        EXPECT_LT(Flat(h->nvAgent->destination(), (h->*c.ret)->position()), 0.1f);
        EXPECT_EQ(job->currTask, Task::dropItem);
        // Back as it was for the next case.
        while (h->stackHandler->canPick()) h->stackHandler->popObj();
        // A frame with empty hands before switching off, so the job does not enter the next case
        // still busy with this one.
        Frames(1);
        h->gameObject().SetActive(false);
    }
}

TEST_F(SalesJobsTest, AWorkerOrShuttleMissingWhatItNeedsStaysWhereItIsAndSaysSoOnce) {
    struct Case {
        HelperType kind;
        bool withTrain;
        const char* said;
    };
    int n = 0;
    // Each text ends where the list of missing parts should end. The semicolon after "pick point"
    // shows that the drop point, which is set below, is not named among them.
    for (const Case& c : {Case{HelperType::saler, true, "sales worker without product tables"},
                          Case{HelperType::salerTrain2, false, "sales worker without trains, product tables"},
                          Case{HelperType::storer, true, "shuttle without carried stack, pick point;"}}) {
        SCOPED_TRACE(c.said);
        // The number is raised after use, so the first worker stands at z = -30 and is named Odd1,
        // the second at -27 as Odd2, the third at -24 as Odd3.
        const engine::Vector3 at{-30, 0, -30 + 3.0f * static_cast<float>(n++)};
        // Taken away before the worker is made and put back after its two seconds, so the next
        // case and the teardown find the trains again.
        if (!c.withTrain) hub->trainManager.reset();
        Helper* h = MakeHelperHost(w(), "Odd" + std::to_string(n), c.kind, at);
        h->restPoint = MakeHelperPoint(w(), "OddRest" + std::to_string(n), at);
        if (c.kind != HelperType::storer)
            h->stackHandler = MakeHelperStack(w(), h->gameObject(), ItemType::none);
        // Rest and drop point are both the place where it stands, so any movement measured below
        // would be a real fault in staying put.
        h->dropPoint = h->restPoint;
        h->gameObject().SetActive(true);
        Seconds(2);
        hub->trainManager = trains;
        // Two seconds of frames and still one line: the message is given once and not on each
        // update.
        EXPECT_EQ(Lines(c.said), 1);
        EXPECT_LT(Flat(h->transform().position(), at), 0.01f);
    }
}

TEST_F(SalesJobsTest, TheCornShuttleWaitsForAFullLoadAtTheTableAndAnEmptyStackAtTheTrough) {
    auto* trough = w().FindPath("CamelCornTrough")->GetComponent<FeedingArea>();
    engine::GameObject* tableObj = w().FindPath(std::string(kCornField1) + "/Table");
    ASSERT_TRUE(trough && tableObj);
    StackHandler* table = tableObj->GetComponent<StackHandler>();
    while (table->canPick()) table->popObj();
    // A full trough is needed for the second stage, where the shuttle must find no room on
    // arrival.
    trough->setAllCrops(16);
    Put(table, ItemType::corn, 2);
    Helper* h = Switch("CornShuttle");
    auto* job = h->Job<StorerBehaviour>();
    ASSERT_NE(job, nullptr);
    const int capacity = h->stackHandler->maxPickAmount;
    // Makes sure that the 2 items on the table are less than a full load; with a capacity of 2 the
    // shuttle would leave at once.
    ASSERT_GT(capacity, 2);
    // Never filled: it stays at the pick point.
    ASSERT_TRUE(StepUntil([&] { return h->stackHandler->stackCount == 2; }, 20));
    // Three seconds with a part load and an empty table: the shuttle waits for more instead of
    // delivering what it has.
    Seconds(3);
    EXPECT_EQ(job->currTask, Task::pickItem);
    EXPECT_TRUE(Near(*h, h->pickPoint.get()));

    // Filled, it goes to the trough; a full trough never empties it, so it stays there.
    Put(table, ItemType::corn, 10);
    ASSERT_TRUE(StepUntil([&] { return job->currTask == Task::dropItem; }, 5));
    EXPECT_EQ(h->stackHandler->stackCount, capacity);
    ASSERT_TRUE(StepUntil([&] { return Near(*h, h->dropPoint.get()); }, 20));
    Seconds(3);
    EXPECT_EQ(job->currTask, Task::dropItem);
    EXPECT_EQ(h->stackHandler->stackCount, capacity);

    // Room in the trough: it empties and goes back for more, without resting.
    trough->setAllCrops(0);
    ASSERT_TRUE(StepUntil([&] { return job->currTask == Task::pickItem; }, 10));
    // The trough was set to 0, so its count now equals the one load brought to it.
    EXPECT_EQ(trough->FeedCount(), capacity);
    // The second full load shows that it really went back to work and did not just change its
    // task.
    ASSERT_TRUE(StepUntil([&] { return h->stackHandler->stackCount == capacity; }, 30));
}

TEST_F(SalesJobsTest, TheSecondTrainsWorkerCarriesCowMilkAndLeavesTheFirstTrainsGoods) {
    StackHandler* cow = milking->cowStack.get();
    StackHandler* camel = milking->milkStack.get();
    Want(trains->trainStackCow, 2);
    // No wool is put on the table, so this want stays open and the train is not full once the cow
    // milk is aboard.
    Want(trains->trainStackSheepWool, 5);  // the train stays
    Want(trains->trainStackMilk, 5);
    // Bait: camel milk is ready and its wagon has room for 5, so a worker that ignored which train
    // it serves would take it.
    Put(camel, ItemType::milkBottle, 2);
    Put(cow, ItemType::milkCow, 2);
    Helper* h = Switch("SalesWorkerTrain2");
    auto* job = h->Job<Salerbehaviour>();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->currentStack.get(), cow);
    ASSERT_TRUE(StepUntil([&] { return trains->trainStackCow->stackCount == 2; }, 40));
    ASSERT_TRUE(StepUntil([&] { return job->currTask == Task::free; }, 5));
    // Time for a wrong second trip to begin. The camel milk must still lie untouched, and the
    // single log line confirms that the cow milk was the one round made.
    Seconds(2);
    EXPECT_EQ(camel->stackCount, 2);
    EXPECT_EQ(trains->trainStackMilk->stackCount, 0);
    EXPECT_EQ(Lines("\"Dream Team\""), 1);
}

}  // namespace
