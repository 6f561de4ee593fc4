/*
 * Checks the helpers placed in the farm scene, first as they stand before anyone hires them and
 * then on their rounds. Two tests read the wiring: the sales workers and the corn shuttle, then
 * the two schedulers with their helpers, troughs and weighted tasks. The other three switch a
 * helper on by hand, which stands in for hiring, and step the world frame by frame until the round
 * shows a result. Counts on the table, in the helper's hands and in the trough tell whether feed
 * got through, while isAvailableForTask and taskState show a booking and its release.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "animals/FeedingArea.h"
#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "animals/herdTracker.h"
#include "core/PoolManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/CropFieldsScene.h"
#include "farm/EggRemover.h"
#include "farm/gameItem.h"
#include "helpers/CropHelper.h"
#include "helpers/CropHelperManager.h"
#include "helpers/Helper.h"
#include "helpers/HerderHelperManager.h"
#include "helpers/Salerbehaviour.h"
#include "tests/helpers/HiringTestWorld.h"

namespace {

class OlderHelperRoundsSceneTest : public helpers_test::HiringTestWorld {
  protected:
    // Gives null both when the path leads nowhere and when the object lacks the component, so one
    // null check in a test covers both.
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* go = w().FindPath(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

TEST_F(OlderHelperRoundsSceneTest, TheSalesWorkersAndTheShuttleStandReadyAndSwitchedOff) {
    const MilkingAreaController* milking = hub->milkingAreaController.get();
    struct Case {
        const char* name;
        HelperType kind;
        // Unused slots are nullptr and are skipped below. The cases name one or two tables
        // although each worker holds three; the remaining ones are merely checked for being set.
        StackHandler* tables[3];
    };
    for (const Case& c :
         {Case{"SalesWorkerTrain1",
               HelperType::saler,
               {milking->milkStack.get(), milking->goatStack.get(), nullptr}},
          Case{"SalesWorkerTrain2", HelperType::salerTrain2, {milking->cowStack.get(), nullptr, nullptr}}}) {
        SCOPED_TRACE(c.name);
        Helper* h = Find<Helper>(c.name);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->helpertype, c.kind);
        EXPECT_FALSE(h->gameObject().activeSelf());
        EXPECT_EQ(h->productTables.size(), 3u);
        for (StackHandler* t : c.tables) {
            if (t) {
                EXPECT_NE(std::find(h->productTables.begin(), h->productTables.end(), t),
                          h->productTables.end());
            }
        }
        for (const auto& t : h->productTables) EXPECT_TRUE(t);
        EXPECT_TRUE(h->stackHandler && h->restPoint && h->dropPoint);
        EXPECT_TRUE(h->pickPoint1 && h->pickPoint2 && h->pickPoint3);
        EXPECT_TRUE(h->return1 && h->return2);
        // The drop point stands in the train loading zone.
        EXPECT_LT(engine::Vector3::Distance(h->dropPoint->position(),
                                            w().FindPath("TrainLoadingZone")->transform().position()),
                  2.0f);
        // Each pick point is close enough to load from its table but outside the table's own zone.
        for (const auto* p : {h->pickPoint1.get(), h->pickPoint3.get()}) {
            // The points are not tied to a particular table here, so the distance to the closest
            // of the worker's three tables is taken. The huge start value lets the first table
            // replace it.
            float nearest = 1e9f;
            for (const auto& t : h->productTables)
                nearest =
                    std::min(nearest, engine::Vector3::Distance(p->position(), t->transform().position()));
            // The allowed ring runs from 2.1 to 3.0 units: a point 2.5 away passes, one 2.0 away
            // would be too near and one 3.2 away too far. The second pick point is not measured.
            EXPECT_GT(nearest, 1.5f + 0.6f);
            EXPECT_LT(nearest, 3.0f);
        }
    }
    // The milk's return point puts a worker's camel and goat milk back onto their tables.
    Helper* first = Find<Helper>("SalesWorkerTrain1");
    // Looks at direct children of the return point and counts those with an EggRemover, so one
    // placed deeper would not be found.
    int removers = 0;
    for (int i = 0; i < first->return2->childCount(); ++i)
        if (auto* r = first->return2->GetChild(i)->gameObject().GetComponent<EggRemover>()) {
            ++removers;
            EXPECT_TRUE(r->dropStack.get() == milking->milkStack.get() ||
                        r->dropStack.get() == milking->goatStack.get());
        }
    EXPECT_EQ(removers, 2);

    Helper* shuttle = Find<Helper>("CornShuttle");
    ASSERT_NE(shuttle, nullptr);
    EXPECT_EQ(shuttle->helpertype, HelperType::storer);
    EXPECT_FALSE(shuttle->gameObject().activeSelf());
    EXPECT_TRUE(shuttle->pickPoint && shuttle->dropPoint && shuttle->stackHandler);
    EXPECT_EQ(shuttle->stackHandler->storingType, ItemType::corn);
}

TEST_F(OlderHelperRoundsSceneTest, TheSchedulersHoldTheHerdersTheTroughFillerAndEachAreasTroughs) {
    auto* herders = Find<HerderHelperManager>("HerderHelperManager");
    ASSERT_NE(herders, nullptr);
    // The sizes are asserted, not just expected, because the loops below index the lists up to
    // these counts.
    ASSERT_EQ(herders->herderHelper.size(), 5u);
    for (const auto& h : herders->herderHelper) EXPECT_EQ(h->helpertype, HelperType::herder);
    ASSERT_EQ(herders->taskData.size(), 4u);
    // Weighed within the first second: camel 4, goat 3, cow 2, two-humped camel 1.
    using H = HerderHelperManager::HelpersTasks;
    // Position matters as well as weight: the heaviest task must come first, and the herder test
    // further down reads entry 0 as the camels' task.
    const H order[] = {H::camel, H::Goat, H::Cow, H::DhCamel};
    const int weights[] = {4, 3, 2, 1};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(herders->taskData[i]->helpersTasks, order[i]);
        EXPECT_EQ(herders->taskData[i]->Count, weights[i]);
    }

    auto* fillers = Find<CropHelperManager>("CropHelperManager");
    ASSERT_NE(fillers, nullptr);
    ASSERT_EQ(fillers->helper.size(), 1u);
    EXPECT_EQ(fillers->helper[0]->gameObject().name, "CornTroughHelper");
    EXPECT_EQ(fillers->camel.size(), 2u);
    for (auto* list : {&fillers->goat, &fillers->dhCamel, &fillers->cow, &fillers->chicken, &fillers->sheep,
                       &fillers->ostrich})
        EXPECT_EQ(list->size(), 1u);
    // Only the camels' first trough is unlocked on a new farm.
    ASSERT_EQ(fillers->taskData.size(), 1u);
    EXPECT_EQ(fillers->taskData[0]->animalAreas, CropHelperManager::AnimalAreas::camel);
}

TEST_F(OlderHelperRoundsSceneTest, ASwitchedOnTroughFillerIsBookedForTheCamelsAndReleasedAfterItsRound) {
    auto* fillers = Find<CropHelperManager>("CropHelperManager");
    Helper* corn = Find<Helper>("CornTroughHelper");
    auto* trough = Find<FeedingArea>("CamelCornTrough");
    ASSERT_TRUE(fillers && corn && trough);
    // Room for one load, with feed to spare on the table.
    const int load = corn->stackHandler->maxPickAmount;
    trough->setAllCrops(16 - load);
    for (int i = 0; i < load + 2; ++i)
        corn->cropTable->pushObj(hub->poolManager->getItem(ItemType::corn), 0, true, false, false);
    // Gives the scheduler time to book the helper wrongly; without this wait the check that
    // follows would prove nothing.
    Seconds(1.5);
    EXPECT_TRUE(corn->isAvailableForTask);  // not hired, not booked
    corn->gameObject().SetActive(true);
    // Tests the condition before each frame, at 60 frames to the second, and once more at the end,
    // so a condition met by the very last frame still counts.
    auto step = [&](const std::function<bool()>& done, double s) {
        for (int i = 0, n = static_cast<int>(s * 60); i < n && !done(); ++i) Frames(1);
        return done();
    };
    ASSERT_TRUE(step([&] { return !corn->isAvailableForTask; }, 2));
    // Read right after the booking is seen, before the helper has had time to finish its round.
    EXPECT_EQ(fillers->taskData[0]->taskState, CropHelperManager::TaskState::isProcessing);
    ASSERT_TRUE(step([&] { return trough->FeedCount() == 16; }, 40));
    ASSERT_TRUE(step([&] { return corn->isAvailableForTask; }, 5));
    EXPECT_EQ(fillers->taskData[0]->taskState, CropHelperManager::TaskState::notAssigned);
}

TEST_F(OlderHelperRoundsSceneTest, ASwitchedOnHerderIsBookedWhileAnAnimalOfTheHeaviestKindWaits) {
    auto* herders = Find<HerderHelperManager>("HerderHelperManager");
    Helper* camelHerder = Find<Helper>("CamelHerder");
    ASSERT_TRUE(herders && camelHerder);
    herdTracker* tracker = hub->herdManager.get();
    engine::GameObject* go = w().CreateGameObject("WaitingCamel");
    // The camel is made by hand, unlocked and entered in the tracker's list, 4 units from the
    // herder's rest point, so that there is work waiting while all herders are still switched off.
    go->transform().set_position(camelHerder->restPoint->position() + engine::Vector3{4, 0, 0});
    auto* camel = go->AddComponent<HerdBehavior>();
    camel->animalType = AnimalType::camel;
    camel->isLocked = false;
    tracker->allHerds.emplace_back(camel);
    Seconds(1.5);
    for (const auto& h : herders->herderHelper) EXPECT_TRUE(h->isAvailableForTask);
    camelHerder->gameObject().SetActive(true);
    // At most 120 frames, or two seconds. The loop ends on the frame of the booking, so the task
    // state below is that of a round just begun.
    for (int i = 0; i < 120 && camelHerder->isAvailableForTask; ++i) Frames(1);
    EXPECT_FALSE(camelHerder->isAvailableForTask);
    EXPECT_EQ(herders->taskData[0]->helpersTasks, HerderHelperManager::HelpersTasks::camel);
    EXPECT_EQ(herders->taskData[0]->taskState, HerderHelperManager::TaskState::isProcessing);
}

TEST_F(OlderHelperRoundsSceneTest, ATroughFillerWhoseTableEmptiesIntoItOnTheWayStillDeliversTheFeed) {
    Helper* corn = Find<Helper>("CornTroughHelper");
    auto* trough = Find<FeedingArea>("CamelCornTrough");
    ASSERT_TRUE(corn && trough);
    // The trough has room for 4 more, so both items fit: 12 + 2 = 14, the count awaited below.
    trough->setAllCrops(12);
    // Less than a load: the table's zone hands it all over before the helper reaches its point.
    ASSERT_GT(corn->stackHandler->maxPickAmount, 2);
    for (int i = 0; i < 2; ++i)
        corn->cropTable->pushObj(hub->poolManager->getItem(ItemType::corn), 0, true, false, false);
    corn->gameObject().SetActive(true);
    // Up to 40 seconds. The three checks after it account for both items: 14 in the trough, none
    // in hand and none on the table, so nothing was lost on the way.
    for (int i = 0; i < 40 * 60 && trough->FeedCount() < 14; ++i) Frames(1);
    EXPECT_EQ(trough->FeedCount(), 14);
    EXPECT_EQ(corn->stackHandler->stackCount, 0);
    EXPECT_EQ(corn->cropTable->stackCount, 0);
}

}  // namespace
