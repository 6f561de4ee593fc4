#include <gtest/gtest.h>

#include "helpers/CropHelper.h"
#include "tests/support/HelperTestWorld.h"

namespace {

using Task = Helper::HelperTask;

class CropHelperTest : public helpers_test::HelperTestWorld {
  protected:
    // A corn trough filler resting at kBase, its table 8 units off, its drop point 8 the other way.
    Helper* Filler(int onTable, int capacity = 3) {
        table = Table(ItemType::corn, onTable, {8, 0, 0});
        Helper* h = Host(HelperType::farmer, {}, [&](Helper& host) {
            host.cropHelperType = ItemType::corn;
            host.cropTable = table;
            host.pickPoint = PointAt({8, 0, 0});
            host.dropPoint = PointAt({-8, 0, 0});
            host.stackHandler->maxPickAmount = capacity;
        });
        return h;
    }
    static CropHelper& Job(Helper& h) { return *h.Job<CropHelper>(); }
    bool AtRest(const Helper& h) const {
        return Flat(h.transform().position(), h.restPoint->position()) < 0.2f;
    }

    StackHandler* table = nullptr;
};

TEST_F(CropHelperTest, StaysAtRestWhileEveryTroughOfItsFeedIsFull) {
    struct Case {
        const char* name;
        AnimalType animal;
        int slots, filled;
    };
    // An ostrich trough counts as full at 8 filled slots, any other at 16.
    for (const Case& c : {Case{"camel trough 16/16", AnimalType::camel, 16, 16},
                          Case{"ostrich trough 8/10", AnimalType::ostrich, 10, 8}}) {
        SCOPED_TRACE(c.name);
        troughs->feedingAreas.clear();
        Trough(c.slots, c.filled, {0, 0, 10}, c.animal);
        Trough(16, 3, {0, 0, -10}, AnimalType::camel, ItemType::wheat);  // room, but for another feed
        Helper* h = Filler(20);
        Seconds(4);
        EXPECT_EQ(Job(*h).currTask, Task::free);
        EXPECT_TRUE(AtRest(*h));
        EXPECT_EQ(h->stackHandler->stackCount, 0);
        EXPECT_EQ(table->stackCount, 20);
        h->gameObject().SetActive(false);
    }
}

TEST_F(CropHelperTest, FillsATroughAndTakesWhatIsLeftToItsDropPointWhenTheLastTroughFills) {
    FeedingArea* trough = Trough(16, 14, {0, 0, 10});  // room for 2
    StackHandler* fallback = DropZone(ItemType::corn, {-8, 0, 0});
    Helper* h = Filler(10);
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::pickItem; }, 2));
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::dropItem; }, 10));
    EXPECT_EQ(h->stackHandler->stackCount, 3);
    EXPECT_EQ(table->stackCount, 7);
    // The trough takes 2 and is full; the third goes to the drop point.
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::free; }, 20));
    EXPECT_EQ(trough->FeedCount(), 16);
    EXPECT_EQ(fallback->stackCount, 1);
    EXPECT_EQ(DreamTeamReports(), 1);
    // Everything is full again: back to rest and staying there.
    Seconds(6);
    EXPECT_TRUE(AtRest(*h));
    EXPECT_EQ(table->stackCount, 7);
}

TEST_F(CropHelperTest, TurnsBackWhenTheNeedGoesOnTheWayAndRestsWithoutItsReferences) {
    FeedingArea* trough = Trough(16, 15, {0, 0, 10});
    Helper* h = Filler(5);
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::pickItem; }, 2));
    Frames(10);
    trough->setAllCrops(16);  // the player filled it meanwhile
    Frames(2);
    EXPECT_EQ(Job(*h).currTask, Task::free);
    Seconds(5);
    EXPECT_TRUE(AtRest(*h));
    EXPECT_EQ(h->stackHandler->stackCount, 0);

    // No crop table: it stays at rest and says so once; the same for an empty trough list.
    troughs->feedingAreas.clear();
    Helper* noTable = Host(HelperType::farmer, {0, 0, 4}, [&](Helper& host) {
        host.pickPoint = PointAt({8, 0, 4});
        host.dropPoint = PointAt({-8, 0, 4});
    });
    Seconds(2);
    EXPECT_TRUE(Logged("trough filler without crop table"));
    EXPECT_EQ(Job(*noTable).currTask, Task::free);
    EXPECT_TRUE(AtRest(*noTable));
    EXPECT_EQ(Job(*h).currTask, Task::free);
    // The crop trigger waits for a seeding farmer; this one never seeds.
    EXPECT_EQ(Job(*h).GetCropState(), CropStages::seeding);
}

}  // namespace
