/*
 * Checks what the herd tracker does to its animals in each frame: it feeds the animator's speed
 * value from state and agent, and gives standing roamers a new idle pose when their timer has
 * passed. It also checks the call that feeds the whole herd. Camel() adds the animals to the
 * tracker's list, so stepping frames is enough to have them handled.
 */
#include <gtest/gtest.h>

#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/animals/HerdTestWorld.h"

namespace {

class HerdTrackerFrameTest : public herd_test::HerdTestWorld {
  protected:
    static float Speed(const HerdBehavior& h) { return h.HerdAnimator->GetFloat("speed"); }
};

TEST_F(HerdTrackerFrameTest, WalkingShowsHalfSpeedAndAStoppedAgentAlwaysShowsZero) {
    HerdBehavior* camel = Camel(1);
    // Start runs in the first frame and picks a cell; by the second the walk shows in the
    // animator.
    Frames(2);
    ASSERT_TRUE(camel->agent->hasPath());
    EXPECT_EQ(Speed(*camel), 0.5f);
    EXPECT_EQ(camel->HerdAnimator->GetFloat("behavior"), 0.0f);

    // Following a herder shows 1, but not once the agent's speed is 0, whatever the state.
    camel->SetHerdingBehavior(Point({0, 0, 8}), true);
    // Read without a frame in between: entering the herding state sets the value itself.
    EXPECT_EQ(Speed(*camel), 1.0f);
    camel->agent->speed = 0;
    for (HerdState s : {HerdState::herding, HerdState::feeding, HerdState::free}) {
        // Writes the state directly, without its entry method, so the agent's speed stays 0 and
        // the tracker alone decides the value.
        camel->currentState = s;
        Frames(1);
        EXPECT_EQ(Speed(*camel), 0.0f) << static_cast<int>(s);
    }
}

TEST_F(HerdTrackerFrameTest, AStandingRoamerChangesItsIdlePoseNowAndThen) {
    HerdBehavior* camel = Camel(1);
    Frames(1);
    camel->agent->ResetPath();
    // The delay has to be raised after the first frame; otherwise the next check would start a
    // walk and the idle timer would not be used.
    camel->freeBehaviour._performanceDelayer = 1e9f;  // keep it standing
    Frames(1);
    const float next = camel->IdleTimer();
    EXPECT_EQ(Speed(*camel), 0.0f);
    const float now = static_cast<float>(w().timeSinceLevelLoad());
    EXPECT_GE(next - now, 4.9f);
    EXPECT_LE(next - now, 14.1f);
    Frames(1);
    EXPECT_EQ(camel->IdleTimer(), next) << "throttled until the timer passes";
    // An inactive animal is skipped.
    camel->gameObject().SetActive(false);
    // Zero is long past, so an active animal would get a new timer in the next frame; an unchanged
    // 0 proves the skip.
    camel->set_IdleTimer(0);
    Frames(1);
    EXPECT_EQ(camel->IdleTimer(), 0.0f);
}

TEST_F(HerdTrackerFrameTest, FeedAllFeedsTheUnlockedHungryOnly) {
    HerdBehavior* hungry = Camel(1);
    HerdBehavior* locked = Camel(2);
    Frames(1);
    // Locked after its Start, so both animals begin alike and differ in the lock alone when the
    // feeding runs.
    locked->isLocked = true;
    for (HerdBehavior* h : {hungry, locked}) h->setHungry(true);
    tracker->AutofedAll();
    EXPECT_TRUE(hungry->isFed && hungry->isWatered);
    EXPECT_EQ(saves->getAnimalState(1, AnimalType::camel), 1);
    EXPECT_FALSE(hungry->unFedIcons->activeSelf());
    EXPECT_FALSE(locked->isFed);
    EXPECT_EQ(saves->getAnimalState(2, AnimalType::camel), 0);
}

}  // namespace
