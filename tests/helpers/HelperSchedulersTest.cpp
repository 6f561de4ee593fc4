/*
 * Drives the two schedulers that book helpers for work, one sending herders after animals and one
 * sending trough fillers to feeding areas. Both rank task records, by weight or by how empty an
 * area is, and hand them to available hired helpers through three slots. A booking shows in three
 * places that have to agree: the helper's isAvailableForTask, the record's taskState and a busy
 * slot. The tests build a pool with Herders or Fillers, control when jobs rest, step the clock
 * past a booking round and count those three.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "helpers/CropHelper.h"
#include "helpers/CropHelperManager.h"
#include "helpers/HerderBehaviour.h"
#include "helpers/HerderHelperManager.h"
#include "tests/support/HelperTestWorld.h"

namespace {

using Task = Helper::HelperTask;
using Herding = HerderHelperManager::HelpersTasks;
using HerdState = HerderHelperManager::TaskState;
using Area = CropHelperManager::AnimalAreas;
using TroughState = CropHelperManager::TaskState;

class HelperSchedulersTest : public helpers_test::HelperTestWorld {
  protected:
    // A herder whose job the test holds still (no job enters seeding) until it lets it rest.
    Helper* BusyHerder(float z) {
        Helper* h = Host(HelperType::herder, {0, 0, z});
        // The scheduler lets a herder go once its job's currTask is free, so with another value
        // the booking lasts until the test writes free.
        h->Job<HerderBehaviour>()->currTask = Task::seeding;
        return h;
    }
    // Pool order matters, as herders are booked from the front. The bottle counts 6, 3 and 2 weigh
    // camel 4, goat 3, cow 2 and two-humped camel 1: four different weights, so the ranking has no
    // ties unless a test changes them. They are set after the component is added and before the
    // next frame runs.
    HerderHelperManager* Herders(const std::vector<Helper*>& pool) {
        auto* m = w().CreateGameObject("TestHerderScheduler")->AddComponent<HerderHelperManager>();
        for (Helper* h : pool) m->herderHelper.emplace_back(h);
        m->camelBottlesRquired = 6;
        m->goatBottlesRequired = 3;
        m->cowBottlesRequired = 2;
        return m;
    }
    CropHelperManager* Fillers(const std::vector<Helper*>& pool) {
        auto* m = w().CreateGameObject("TestTroughScheduler")->AddComponent<CropHelperManager>();
        for (Helper* h : pool) m->helper.emplace_back(h);
        return m;
    }
    // A trough filler without a crop table: its job rests and never sets off.
    Helper* IdleFiller(float z) { return Host(HelperType::farmer, {0, 0, z}); }
    // Counts from the helpers' side, where BusySlots and Processing count slots and records; a
    // difference between them would mean a booking only half made or half undone.
    static int Booked(const std::vector<Helper*>& pool) {
        return static_cast<int>(
            std::count_if(pool.begin(), pool.end(), [](Helper* h) { return !h->isAvailableForTask; }));
    }
    static int BusySlots(const std::array<bool, 3>& slots) {
        return static_cast<int>(std::count(slots.begin(), slots.end(), true));
    }
    // A template because the two schedulers have separate record types, each with its own
    // TaskState. The comparison holds only while isProcessing has the value 0 in both enums.
    template <class Record>
    static int Processing(const std::vector<std::shared_ptr<Record>>& list) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) {
            return static_cast<int>(r->taskState) == 0;  // isProcessing
        }));
    }
    // The herder scheduler keeps its four records whatever the weights, so an absent one is an
    // error; the exception makes the calling test fail.
    static const HerderHelperManager::TasksData& Record(const HerderHelperManager& m, Herding kind) {
        for (const auto& r : m.taskData)
            if (r->helpersTasks == kind) return *r;
        throw std::runtime_error("no record");
    }
    // Null is a normal answer here: an area without slots has no record. The record belongs to the
    // scheduler's list, which is re-sorted and trimmed, so tests look it up anew after time has
    // passed.
    static const CropHelperManager::TasksData* Record(const CropHelperManager& m, Area area) {
        for (const auto& r : m.taskData)
            if (r->animalAreas == area) return r.get();
        return nullptr;
    }
};

TEST_F(HelperSchedulersTest, HerderWeightsFollowTheBottlesAskedAndEqualWeightsKeepTheirOrder) {
    auto* m = Herders({});
    struct Case {
        int camelBottles, camel, dhCamel;
    };
    // The expected values follow a pattern: one two-humped camel for every four bottles, counted
    // as two, and plain camels for the rest, with an odd bottle dropped. So 10 gives 2 and 6, and
    // 7 gives 1 and 4. A single bottle still gives one camel; zero and below give none.
    for (const Case& c : {Case{2, 2, 0}, Case{3, 2, 0}, Case{4, 2, 1}, Case{6, 4, 1}, Case{7, 4, 1},
                          Case{8, 4, 2}, Case{10, 6, 2}, Case{0, 0, 0}, Case{1, 1, 0}, Case{-3, 0, 0}}) {
        SCOPED_TRACE(c.camelBottles);
        m->camelBottlesRquired = c.camelBottles;
        EXPECT_EQ(m->Weight(Herding::camel), c.camel);
        EXPECT_EQ(m->Weight(Herding::DhCamel), c.dhCamel);
    }
    for (int r : {0, -1}) {
        m->goatBottlesRequired = r;
        m->cowBottlesRequired = r;
        EXPECT_EQ(m->Weight(Herding::Goat), 0);
        EXPECT_EQ(m->Weight(Herding::Cow), 0);
    }

    struct Ranking {
        int camel, goat, cow;
        std::vector<Herding> order;
    };
    for (const Ranking& r :
         {Ranking{6, 3, 2, {Herding::camel, Herding::Goat, Herding::Cow, Herding::DhCamel}},
          // camel 2, goat 2, cow 2, two-humped camel 0: as listed.
          Ranking{2, 2, 2, {Herding::camel, Herding::Goat, Herding::Cow, Herding::DhCamel}},
          Ranking{0, 3, 3, {Herding::Goat, Herding::Cow, Herding::camel, Herding::DhCamel}}}) {
        // A fresh list for each ranking: ties keep the order they had, so the previous case's
        // order would otherwise carry over.
        m->PopulateTaskData();
        m->camelBottlesRquired = r.camel;
        m->goatBottlesRequired = r.goat;
        m->cowBottlesRequired = r.cow;
        m->CalculateCounts();
        ASSERT_EQ(m->taskData.size(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(m->taskData[i]->helpersTasks, r.order[i]) << i;
    }
}

TEST_F(HelperSchedulersTest, AtMostThreeHerdersAreBookedAndOnlyForKindsWithAnAnimalToFetch) {
    for (AnimalType kind : {AnimalType::camel, AnimalType::camelDH, AnimalType::goat, AnimalType::cow})
        Animal({20, 0, 4.0f * static_cast<float>(kind)}, kind);
    std::vector<Helper*> pool;
    Helper* hidden = Host(HelperType::herder, {0, 0, -3});
    hidden->gameObject().SetActive(false);  // not hired
    pool.push_back(hidden);
    for (int i = 0; i < 5; ++i) pool.push_back(BusyHerder(3.0f * static_cast<float>(i)));
    auto* m = Herders(pool);
    Seconds(1.5);
    // The three heaviest kinds (camel 4, goat 3, cow 2) take the first three hired herders.
    EXPECT_EQ(BusySlots(m->isProcessing), 3);
    EXPECT_TRUE(hidden->isAvailableForTask);
    EXPECT_FALSE(pool[1]->isAvailableForTask);
    EXPECT_FALSE(pool[2]->isAvailableForTask);
    EXPECT_FALSE(pool[3]->isAvailableForTask);
    EXPECT_EQ(Booked(pool), 3);
    EXPECT_EQ(Record(*m, Herding::camel).taskState, HerdState::isProcessing);
    EXPECT_EQ(Record(*m, Herding::Goat).taskState, HerdState::isProcessing);
    EXPECT_EQ(Record(*m, Herding::Cow).taskState, HerdState::isProcessing);
    EXPECT_EQ(Record(*m, Herding::DhCamel).taskState, HerdState::notAssigned);
    Seconds(2);  // nothing more while every slot is busy
    EXPECT_EQ(Booked(pool), 3);

    // One herder rests: released in the next frame, and the free slot goes to the waiting task.
    pool[2]->Job<HerderBehaviour>()->currTask = Task::free;
    Frames(2);
    EXPECT_TRUE(pool[2]->isAvailableForTask);
    // Kinds are handed out by weight, so pool[2] held the second heaviest, the goat task, and that
    // record is the one to go back.
    EXPECT_EQ(Record(*m, Herding::Goat).taskState, HerdState::notAssigned);
    EXPECT_EQ(BusySlots(m->isProcessing), 2);
    // Made busy again before the next booking round; still at rest, it would be released the frame
    // after being booked and the count of three would not hold.
    pool[2]->Job<HerderBehaviour>()->currTask = Task::seeding;
    Seconds(1.1);
    EXPECT_EQ(BusySlots(m->isProcessing), 3);
    EXPECT_EQ(Processing(m->taskData), 3);
    EXPECT_TRUE(hidden->isAvailableForTask);
    EXPECT_EQ(Booked(pool), 3);

    // Without a herdable animal of its kind a task stays free, however many herders wait.
    tracker->allHerds.clear();
    Animal({20, 0, 30}, AnimalType::goat);
    // Resting them all clears the old bookings; they are then made busy so that whatever is booked
    // next stays booked for the count.
    for (Helper* h : pool) h->Job<HerderBehaviour>()->currTask = Task::free;
    Frames(2);
    for (Helper* h : pool)
        if (h->Job<HerderBehaviour>()) h->Job<HerderBehaviour>()->currTask = Task::seeding;
    Seconds(1.1);
    EXPECT_EQ(Processing(m->taskData), 1);
    EXPECT_EQ(Record(*m, Herding::Goat).taskState, HerdState::isProcessing);
    EXPECT_EQ(Booked(pool), 1);
}

TEST_F(HelperSchedulersTest, ABookedHerderAlreadyRestingIsReleasedInTheNextFrame) {
    Animal({20, 0, 0});
    Helper* h = Host(HelperType::herder);  // herd size 0: its job never leaves its rest
    auto* m = Herders({h});
    // The booking lasts a single frame here, so the test steps until it sees it; a fixed wait
    // could run past it.
    ASSERT_TRUE(StepUntil([&] { return !h->isAvailableForTask; }, 2));
    EXPECT_EQ(Record(*m, Herding::camel).taskState, HerdState::isProcessing);
    Frames(1);
    EXPECT_TRUE(h->isAvailableForTask);
    EXPECT_EQ(Record(*m, Herding::camel).taskState, HerdState::notAssigned);
    EXPECT_EQ(BusySlots(m->isProcessing), 0);
}

TEST_F(HelperSchedulersTest, OneHostNeverHoldsTwoSlots) {
    for (AnimalType kind : {AnimalType::camel, AnimalType::goat, AnimalType::cow})
        Animal({20, 0, 4.0f * static_cast<float>(kind)}, kind);
    Helper* h = BusyHerder(0);
    auto* m = Herders({h});
    // Long enough for more than one booking round. Two tasks and two slots stay open, so it is the
    // helper's own booking that keeps it from being taken again.
    Seconds(2.5);
    EXPECT_EQ(BusySlots(m->isProcessing), 1);
    EXPECT_EQ(Processing(m->taskData), 1);
}

TEST_F(HelperSchedulersTest, BadPoolsBookNothingAndSaySoOnce) {
    Animal({20, 0, 0});
    auto* empty = Herders({});
    auto* noFillers = Fillers({});
    // A host that is a herder by kind but carries another job.
    Helper* odd = Host(HelperType::farmer, {0, 0, 3});
    // Changed after the host was built, so it keeps the farmer's job: the kind passes as a herder,
    // but there is no herding job to book.
    odd->helpertype = HelperType::herder;
    auto* wrong = Herders({odd});
    // Several booking rounds, so a message repeated in each round would be counted more than once.
    Seconds(3.5);
    EXPECT_EQ(BusySlots(empty->isProcessing), 0);
    EXPECT_EQ(empty->taskData.size(), 4u);
    EXPECT_EQ(BusySlots(noFillers->isprocessing), 0);
    EXPECT_EQ(BusySlots(wrong->isProcessing), 0);
    EXPECT_TRUE(odd->isAvailableForTask);
    auto lines = [](const char* text) {
        int n = 0;
        for (const auto& line : engine::Debug::captured()) n += line.text.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(lines("no herders to book"), 1);
    EXPECT_EQ(lines("no trough fillers to book"), 1);
    EXPECT_EQ(lines("has no herding job"), 1);
}

TEST_F(HelperSchedulersTest, TroughRatesCountUnlockedSlotsAndAreasWithoutSlotsDropOutUntilSlotsAppear) {
    auto* m = Fillers({});
    FeedingArea* a = Trough(16, 4, {0, 0, 10});
    FeedingArea* b = Trough(16, 12, {0, 0, 14});
    FeedingArea* locked = Trough(16, 0, {0, 0, 18});
    locked->isLocked = true;
    // Camel feed is 4 + 12 of 16 + 16, or 50 %. Were the locked trough counted, it would be 16 of
    // 48, about 33 %.
    m->camel = {a, b, locked};
    m->sheep.emplace_back(Trough(16, 16, {0, 0, 22}, AnimalType::sheep, ItemType::wheat));
    {
        // One record per area, in area order, to begin with.
        engine::GameObject* idle = w().CreateGameObject("IdleScheduler");
        // Kept inactive so it does not run with the others; InitializeData is called by hand to
        // see the full list before areas without slots drop out.
        idle->SetActive(false);
        auto* fresh = idle->AddComponent<CropHelperManager>();
        fresh->InitializeData();
        ASSERT_EQ(fresh->taskData.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(static_cast<int>(fresh->taskData[static_cast<size_t>(i)]->animalAreas), i);
            EXPECT_EQ(fresh->taskData[static_cast<size_t>(i)]->taskState, TroughState::notAssigned);
        }
    }
    Seconds(1.1);
    // Only the areas with slots keep a record: camel 16/32, sheep 16/16.
    ASSERT_EQ(m->taskData.size(), 2u);
    EXPECT_EQ(m->taskData[0]->animalAreas, Area::camel);
    EXPECT_FLOAT_EQ(m->taskData[0]->fillRate, 50.0f);
    EXPECT_EQ(m->taskData[0]->cropName, CropHelperManager::CropsEatenByAnimals::wheet);
    EXPECT_FLOAT_EQ(Record(*m, Area::sheep)->fillRate, 100.0f);

    // Re-ranked at most once a second.
    a->setAllCrops(16);
    // The new rate is 16 + 12 of 32, or 87.5 %, but half a second later the old value still
    // stands.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Record(*m, Area::camel)->fillRate, 50.0f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Record(*m, Area::camel)->fillRate, 87.5f);
    EXPECT_EQ(m->taskData[0]->animalAreas, Area::camel);  // lowest first

    // Cow slots appear: the record comes back at the end of the list.
    m->cow.emplace_back(Trough(16, 8, {0, 0, 26}, AnimalType::cow, ItemType::cabage));
    // Called directly for one area: it appends the record without sorting, so the cow area stands
    // last until the next ranking, where its 8 of 16 comes before 87.5 % and 100 %.
    m->CalculateFillRates(Area::cow);
    ASSERT_EQ(m->taskData.size(), 3u);
    EXPECT_EQ(m->taskData[2]->animalAreas, Area::cow);
    EXPECT_EQ(m->taskData[2]->cropName, CropHelperManager::CropsEatenByAnimals::cabbage);
    Seconds(1.1);
    EXPECT_EQ(m->taskData[0]->animalAreas, Area::cow);  // 50 % ranks first now
}

TEST_F(HelperSchedulersTest, TroughFillersAreBookedByNeedAtMostThreeAndNeverForAFullArea) {
    std::vector<Helper*> pool;
    for (int i = 0; i < 4; ++i) pool.push_back(IdleFiller(3.0f * static_cast<float>(i)));
    Helper* hidden = IdleFiller(-3);
    hidden->gameObject().SetActive(false);
    pool.insert(pool.begin(), hidden);
    auto* m = Fillers(pool);
    m->camel.emplace_back(Trough(16, 16, {0, 0, 10}));  // full: never booked
    Seconds(2.5);
    EXPECT_EQ(Booked(pool), 0);
    EXPECT_EQ(Record(*m, Area::camel)->taskState, TroughState::notAssigned);

    m->goat.emplace_back(Trough(16, 4, {0, 0, 14}, AnimalType::goat, ItemType::wheat));
    m->cow.emplace_back(Trough(16, 8, {0, 0, 18}, AnimalType::cow, ItemType::cabage));
    m->sheep.emplace_back(Trough(16, 2, {0, 0, 22}, AnimalType::sheep, ItemType::wheat));
    m->ostrich.emplace_back(Trough(8, 1, {0, 0, 26}, AnimalType::ostrich, ItemType::cabage));
    Seconds(1.1);
    EXPECT_EQ(BusySlots(m->isprocessing), 3);
    // Four fillers were hired, so one is left over: the three slots are the limit, and the cow
    // area at 50 % is the one that waits.
    EXPECT_EQ(Booked(pool), 3);
    EXPECT_TRUE(hidden->isAvailableForTask);
    // The three emptiest areas: ostrich 12.5 %, sheep 12.5 %, goat 25 %.
    EXPECT_EQ(Record(*m, Area::ostrich)->taskState, TroughState::isProcessing);
    EXPECT_EQ(Record(*m, Area::sheep)->taskState, TroughState::isProcessing);
    EXPECT_EQ(Record(*m, Area::goat)->taskState, TroughState::isProcessing);
    EXPECT_EQ(Record(*m, Area::cow)->taskState, TroughState::notAssigned);
    EXPECT_EQ(Record(*m, Area::camel)->taskState, TroughState::notAssigned);
    // Their jobs never set off for feed, so they keep their slots.
    Seconds(4);
    // Unlike a herder, a filler at rest is not released in the next frame; its job has to have
    // left for feed first.
    EXPECT_EQ(Booked(pool), 3);
    EXPECT_EQ(BusySlots(m->isprocessing), 3);
}

TEST_F(HelperSchedulersTest, ATroughFillerIsReleasedOnceItsJobHasFetchedFeedAndRestedAgain) {
    FeedingArea* trough = Trough(16, 13, {0, 0, 10});  // room for 3
    StackHandler* table = Table(ItemType::corn, 3, {8, 0, 0});
    Helper* h = Host(HelperType::farmer, {}, [&](Helper& host) {
        host.cropHelperType = ItemType::corn;
        host.cropTable = table;
        host.pickPoint = PointAt({8, 0, 0});
        host.dropPoint = PointAt({-8, 0, 0});
    });
    // It is booked while it rests: the scheduler and its own job both see the need.
    auto* m = Fillers({h});
    m->camel.emplace_back(trough);
    // Steps through the whole booking: taken while at rest, still held while carrying feed to the
    // trough, and let go only when the job rests again.
    ASSERT_TRUE(StepUntil([&] { return !h->isAvailableForTask; }, 2));
    ASSERT_TRUE(StepUntil([&] { return h->Job<CropHelper>()->currTask == Task::dropItem; }, 10));
    EXPECT_FALSE(h->isAvailableForTask);
    ASSERT_TRUE(StepUntil([&] { return trough->FeedCount() == 16; }, 20));
    ASSERT_TRUE(StepUntil([&] { return h->isAvailableForTask; }, 2));
    EXPECT_EQ(Record(*m, Area::camel)->taskState, TroughState::notAssigned);
    EXPECT_EQ(BusySlots(m->isprocessing), 0);
    Seconds(2);  // the area is full now: it stays free
    EXPECT_TRUE(h->isAvailableForTask);
}

TEST_F(HelperSchedulersTest, MappingsOfTheTroughScheduler) {
    EXPECT_EQ(CropHelperManager::GetAnimalType(Area::camel), AnimalType::camel);
    EXPECT_EQ(CropHelperManager::GetAnimalType(Area::goat), AnimalType::goat);
    EXPECT_EQ(CropHelperManager::GetAnimalType(Area::dhCamel), AnimalType::camelDH);
    EXPECT_EQ(CropHelperManager::GetAnimalType(Area::cow), AnimalType::cow);
    EXPECT_EQ(CropHelperManager::GetAnimalType(Area::chicken), AnimalType::chicken);
    EXPECT_EQ(CropHelperManager::GetAnimalType(Area::sheep), AnimalType::sheep);
    EXPECT_EQ(CropHelperManager::GetAnimalType(Area::ostrich), AnimalType::ostrich);
    // 9 is no listed area and falls back to camel.
    EXPECT_EQ(CropHelperManager::GetAnimalType(static_cast<Area>(9)), AnimalType::camel);
    using Crop = CropHelperManager::CropsEatenByAnimals;
    EXPECT_EQ(CropHelperManager::ReturnItemType(Crop::corn), ItemType::corn);
    EXPECT_EQ(CropHelperManager::ReturnItemType(Crop::cabbage), ItemType::cabage);
    EXPECT_EQ(CropHelperManager::ReturnItemType(Crop::wheet), ItemType::wheat);
    EXPECT_EQ(HerderHelperManager::GetAnimalType(2), AnimalType::goat);
    EXPECT_EQ(HerderHelperManager::GetAnimalType(3), AnimalType::cow);
    EXPECT_EQ(HerderHelperManager::GetAnimalType(5), AnimalType::camel);
}

}  // namespace
