#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "animals/HerdBehavior.h"
#include "farm/playerHerdControl.h"
#include "helpers/HerderBehaviour.h"
#include "tests/support/HelperTestWorld.h"

namespace {

using Task = Helper::HelperTask;

class HerderBehaviourTest : public helpers_test::HelperTestWorld {
  protected:
    Helper* Herder(int herdSize) {
        Helper* h = Host(HelperType::herder, {}, [this](Helper& host) {
            host.typeToHerd = AnimalType::camel;
            host.dropPoint = PointAt({-12, 0, 0});
        });
        h->GetComponent<playerHerdControl>()->maxHeadCount = herdSize;
        return h;
    }
    static HerderBehaviour& Job(Helper& h) { return *h.Job<HerderBehaviour>(); }
    static playerHerdControl& Herd(Helper& h) { return *h.GetComponent<playerHerdControl>(); }
    // What the milking area does at the hand-over point: takes the herd from the front, and the
    // animals go into its queue (no longer free).
    void HandOverAt(Helper& h) {
        if (Flat(h.transform().position(), h.dropPoint->position()) > 1) return;
        while (HerdBehavior* a = Herd(h).retrieveHerd()) a->currentState = HerdState::milking;
    }
};

TEST_F(HerderBehaviourTest, FetchesItsHerdSizeDeliversThenLeavesWithWhatIsLeft) {
    Helper* h = Herder(3);
    EXPECT_EQ(Job(*h).currTask, Task::free);
    std::vector<HerdBehavior*> camels;
    for (int i = 0; i < 5; ++i) camels.push_back(Animal({3.0f * static_cast<float>(i + 1), 0, 4}));
    // A goat is not the herder's kind.
    HerdBehavior* goat = Animal({2, 0, 2}, AnimalType::goat);

    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::dropItem; }, 30));
    EXPECT_EQ(Herd(*h).herds.size(), 3u);
    EXPECT_EQ(std::count_if(camels.begin(), camels.end(),
                            [](HerdBehavior* c) { return c->currentState == HerdState::herding; }),
              3);
    EXPECT_EQ(goat->currentState, HerdState::free);

    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::free; }, 30, [&] { HandOverAt(*h); }));
    EXPECT_EQ(DreamTeamReports(), 1);  // one per delivery, not per animal

    // The registry runs out after two: it leaves with those.
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::dropItem; }, 30));
    EXPECT_EQ(Herd(*h).herds.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::free; }, 30, [&] { HandOverAt(*h); }));
    EXPECT_EQ(DreamTeamReports(), 2);
    for (HerdBehavior* c : camels) EXPECT_EQ(c->currentState, HerdState::milking);

    // Nothing left: it rests and stays free.
    Seconds(5);
    EXPECT_EQ(Job(*h).currTask, Task::free);
    EXPECT_LT(Flat(h->transform().position(), h->restPoint->position()), 0.2f);
    EXPECT_EQ(DreamTeamReports(), 2);
}

TEST_F(HerderBehaviourTest, ATargetThePlayerTakesFirstIsReplacedByTheNext) {
    Helper* h = Herder(1);
    HerdBehavior* first = Animal({10, 0, 0});
    HerdBehavior* second = Animal({10, 0, 4});
    Frames(2);
    ASSERT_EQ(Job(*h).currTask, Task::pickItem);
    ASSERT_EQ(Job(*h).herd.get(), first);
    Seconds(0.5);
    first->currentState = HerdState::herding;  // the player's herd took it
    ASSERT_TRUE(StepUntil([&] { return Job(*h).currTask == Task::dropItem; }, 20));
    ASSERT_EQ(Herd(*h).herds.size(), 1u);
    EXPECT_EQ(Herd(*h).herds[0].get(), second);
}

TEST_F(HerderBehaviourTest, RestsWithoutAnimalsOrWithoutAHerdOfItsOwn) {
    Helper* idle = Herder(3);
    // A host built as another kind has no herd component.
    Helper* noHerd = Host(HelperType::ostrichEggHelper, {0, 0, 6},
                          [](Helper& host) { host.helpertype = HelperType::herder; });
    Seconds(2);
    EXPECT_EQ(Job(*idle).currTask, Task::free);
    Animal({20, 0, 0});
    Seconds(2);
    EXPECT_EQ(Job(*noHerd).currTask, Task::free);
    EXPECT_LT(Flat(noHerd->transform().position(), noHerd->restPoint->position()), 0.2f);
    // A herd size of 0 (before the registry writes one) fetches nothing and reports nothing.
    Helper* none = Herder(0);
    HerdBehavior* camel = Animal({4, 0, 0});
    Seconds(2);
    EXPECT_EQ(Job(*none).currTask, Task::free);
    EXPECT_TRUE(Herd(*none).herds.empty());
    EXPECT_EQ(camel->currentState, HerdState::free);
    EXPECT_EQ(DreamTeamReports(), 0);
    // SetAnimal hands out nothing: the herder takes whatever its kind offers.
    Job(*idle).SetAnimal(AnimalType::goat, 2);
    EXPECT_EQ(Job(*idle).typeToHerd, AnimalType::camel);
}

}  // namespace
