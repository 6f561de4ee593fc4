/*
 * Runs a chicken egg helper in a small test world and checks how its current task, vacuum, stack
 * and the yard's egg records change together. Eggs are picked up by contact while the helper
 * walks, and a full stack sends it to the drop point before it collects again. Each test builds
 * its helper through the fixture, then steps frames until a task or count changes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "helpers/ChickenEggHelper.h"
#include "tests/support/HelperTestWorld.h"

namespace {

using Task = Helper::HelperTask;

class ChickenEggHelperTest : public helpers_test::HelperTestWorld {
  protected:
    Helper* Collector(int capacity, bool withDrop = true) {
        // Without the drop zone the helper still gets its drop point, but dropStack stays null and
        // nothing there takes the load, so a full helper remains full.
        if (withDrop) dropStack = DropZone(ItemType::chickenEgg, {-10, 0, 0});
        return Host(HelperType::ChickenEggHelper, {}, [&](Helper& h) {
            h.dropPoint = PointAt({-10, 0, 0});
            h.stackHandler->maxPickAmount = capacity;
        });
    }
    static ChickenEggHelper& Job(Helper& h) { return *h.Job<ChickenEggHelper>(); }
    // Compares object addresses, so an egg at the same position as another is not mistaken for it.
    bool Listed(const gameItem* egg) const {
        return std::any_of(
            yard->eggsPosition.begin(), yard->eggsPosition.end(),
            [&](const engine::Ref<engine::GameObject>& e) { return e.get() == &egg->gameObject(); });
    }
    static bool ColliderOn(const gameItem* egg) {
        return egg->GetComponent<engine::BoxCollider>()->enabled();
    }

    StackHandler* dropStack = nullptr;
};

TEST_F(ChickenEggHelperTest, CollectsByContactWithTheVacuumOnThenDeliversWhenFull) {
    gameItem* first = Egg({6, 0, 0});
    gameItem* second = Egg({6, 0, 5});
    gameItem* third = Egg({12, 0, 8});
    ASSERT_EQ(save->ChickenEggsInArea(), 3);
    Helper* h = Collector(2);
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::pickItem; }, 1));
    // The task changes first; the vacuum and animator are checked one frame later, as they are
    // after the switch to dropItem below.
    Frames(1);
    EXPECT_TRUE(h->vacume->activeSelf());
    EXPECT_TRUE(h->helperAnim->GetBool("vacuum"));
    EXPECT_TRUE(h->helperAnim->GetCurrentAnimatorStateInfo(0).IsName("Vacuum"));

    ASSERT_TRUE(StepUntil([&] { return h->stackHandler->stackCount == 1; }, 10));
    EXPECT_FALSE(ColliderOn(first));
    EXPECT_FALSE(Listed(first));
    // The test area starts at x = 40, so an egg placed at 6 stands at 46. The second egg shares
    // that x and still lies there, yet no entry may remain.
    EXPECT_EQ(std::count(yard->excludedXPoints.begin(), yard->excludedXPoints.end(), 40.0f + 6), 0);
    EXPECT_EQ(save->ChickenEggsInArea(), 2);

    // Full after the second: to the drop point although an egg still lies there.
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::dropItem; }, 10));
    EXPECT_EQ(h->stackHandler->stackCount, 2);
    EXPECT_FALSE(Listed(second));
    EXPECT_TRUE(Listed(third));
    Frames(1);
    EXPECT_FALSE(h->vacume->activeSelf());
    EXPECT_FALSE(h->helperAnim->GetBool("vacuum"));

    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask != Task::dropItem; }, 15));
    EXPECT_EQ(dropStack->stackCount, 2);
    // One report covers the whole load of two, not one per egg.
    EXPECT_EQ(DreamTeamReports(), 1);
    // Then the last egg.
    ASSERT_TRUE(StepUntil([&] { return !Listed(third); }, 15));
    EXPECT_EQ(save->ChickenEggsInArea(), 0);
}

TEST_F(ChickenEggHelperTest, AFullStackLeavesTouchedEggsAndTheCountAlone) {
    Helper* h = Collector(1, false);
    // Fills the only slot before the egg exists; in the reverse order, contact could take the egg
    // first.
    h->stackHandler->pushObj(pool->getItem(ItemType::chickenEgg), 0, true, false, false);
    gameItem* egg = Egg({0, 0, 0});  // right under the helper
    Seconds(1);
    EXPECT_TRUE(ColliderOn(egg));
    EXPECT_TRUE(Listed(egg));
    EXPECT_EQ(save->ChickenEggsInArea(), 1);
    EXPECT_EQ(h->stackHandler->stackCount, 1);
    EXPECT_EQ(Job(*h).currTask, Task::dropItem);
}

TEST_F(ChickenEggHelperTest, RestsWithAnEmptyYardOrWithoutStackAndVacuum) {
    Helper* h = Collector(3);
    Seconds(2);
    EXPECT_EQ(Job(*h).currTask, Task::free);
    EXPECT_FALSE(h->vacume->activeSelf());

    // Switched off so that it cannot collect the egg laid for the next helper.
    h->gameObject().SetActive(false);
    // A bare host of the kind (no stack, no vacuum) leaves the eggs lying.
    Helper* bare = Host(HelperType::ostrichEggHelper, {0, 0, 4}, [&](Helper& host) {
        host.helpertype = HelperType::ChickenEggHelper;
        host.dropPoint = PointAt({-10, 0, 4});
    });
    // Laid on the helper's own spot, so contact needs no walk and only the lacking kit can leave
    // it there.
    gameItem* egg = Egg({0, 0, 4});
    Seconds(2);
    EXPECT_EQ(Job(*bare).currTask, Task::free);
    EXPECT_TRUE(ColliderOn(egg));
    EXPECT_TRUE(Listed(egg));
    EXPECT_LT(Flat(bare->transform().position(), bare->restPoint->position()), 0.2f);
}

}  // namespace
