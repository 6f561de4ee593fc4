// A hunted animal of the farm's hunting ground on its own: where it flees to, an animal that
// cannot reach the mesh, and a ground with fewer templates than it expects.
#include <gtest/gtest.h>

#include <cmath>

#include "animals/AnimalsScene.h"
#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/farm/FarmTestWorld.h"

namespace {

// Runs hunted animals in the hunting ground that BuildAnimalsScene makes. The ground's box limits
// serve as reference for positions, so the tests do not depend on where the layout puts it.
class HuntedAnimalTest : public farm_test::FarmTestWorld {
  protected:
    // The base set-up comes first because the scene builder needs the hub. The two frames let the
    // new objects start before a test uses them.
    void SetUp() override {
        FarmTestWorld::SetUp();
        BuildAnimalsScene(w(), FarmLayout::Load(), *hub);
        ground = hub->huntingAreaController.get();
        ASSERT_NE(ground, nullptr);
        Frames(2);
    }
    // Sets the position before activating, so the animal's first active frame is at its place. The
    // animal is not entered in the ground's presentAnimals; a test that needs the ground to
    // animate it adds it by hand.
    HuntBehaviour* Make(const char* prefab, engine::Vector3 at) {
        engine::GameObject* go = w().Instantiate(prefab);
        go->transform().set_position(at);
        go->SetActive(true);
        return go->GetComponent<HuntBehaviour>();
    }
    HuntingAreaController* ground = nullptr;
};

// A flee point lies 6 units from the animal, directly away from the player, plus up to 2 units to
// either side, and is then limited to the box. The animal's height is kept.
TEST_F(HuntedAnimalTest, FleePointsRunFromThePlayerScatterSidewaysAndStayInTheBox) {
    const float midX = (ground->areaXNegative + ground->areaXpositive) / 2;
    const float midZ = (ground->areaZNegative + ground->areaZpositve) / 2;
    HuntBehaviour* deer = Make("Hunt/Deer", {midX, 0, midZ});
    Frames(1);
    const RandomRunning& run = deer->freeBehaviour;
    struct Case {
        const char* what;
        engine::Vector3 at, player;
        engine::Vector3 away;  // unit direction of the flight
        bool clampedX = false;
    } cases[] = {
        {"player seven units west", {midX, 0, midZ}, {midX - 7, 0, midZ}, {1, 0, 0}},
        {"player seven units north", {midX, 0, midZ}, {midX, 0, midZ + 7}, {0, 0, -1}},
        {"player on the animal: along its forward", {midX, 0, midZ}, {midX, 0, midZ}, {1, 0, 0}},
        {"near the east fence: clamped", {ground->areaXpositive - 1, 0, midZ},
         {ground->areaXpositive - 8, 0, midZ}, {1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deer->transform().set_position(c.at);
        // The facing matters in the case where player and animal share a position: there is no
        // direction between them, so the forward axis is used, here +x.
        deer->transform().set_eulerAngles({0, 90, 0});  // facing +x
        // The sideways part is random, so the limits are tried with twenty draws for each case.
        for (int i = 0; i < 20; ++i) {
            const engine::Vector3 p = run.GetFleePoint(c.player);
            const engine::Vector3 d = p - c.at;
            // Splits the offset into its part along the flight and its part across it. For away =
            // (1, 0, 0) and an offset of (6, 0, -1.5), along is 6 and side is 1.5.
            const float along = d.x * c.away.x + d.z * c.away.z;
            const float side = std::abs(d.x * c.away.z - d.z * c.away.x);
            if (c.clampedX) {
                // The animal stands 1 unit inside the east limit, so 6 units of flight would end 5
                // units outside; x must stop exactly at the limit.
                EXPECT_FLOAT_EQ(p.x, ground->areaXpositive);
            } else {
                EXPECT_NEAR(along, 6, 1e-4f);
            }
            EXPECT_LE(side, 2 + 1e-4f);
            EXPECT_EQ(p.y, c.at.y);
            EXPECT_GE(p.z, ground->areaZNegative);
            EXPECT_LE(p.z, ground->areaZpositve);
        }
    }
}

TEST_F(HuntedAnimalTest, AnAnimalOffTheMeshStaysPutUntilItIsEnteredAgainNearIt) {
    const float midX = (ground->areaXNegative + ground->areaXpositive) / 2;
    const engine::Vector3 far{midX, 0, ground->areaZpositve + 20};
    HuntBehaviour* hare = Make("Hunt/Hare", far);
    Seconds(2);
    // Compared exactly: without a mesh under it the animal must not be moved at all, not even by a
    // small correction.
    EXPECT_EQ(hare->transform().position(), far);
    EXPECT_FALSE(hare->agent->hasPath());

    // Within reach of the mesh (which ends an agent's radius inside the fence): entering again puts
    // it on the mesh and it roams.
    hare->transform().set_position({midX, 0, ground->areaZpositve + 2});
    // Being moved closer is not enough; entering the behaviour again is what places the agent on
    // the mesh and gives it a path.
    hare->SetBehavior();
    EXPECT_TRUE(hare->agent->isOnNavMesh());
    EXPECT_TRUE(hare->agent->hasPath());
    Seconds(1);
    EXPECT_LT(hare->transform().position().z, ground->areaZpositve + 2);
}

TEST_F(HuntedAnimalTest, AStandingAnimalChangesItsIdlePoseAtMostOnceEveryFiveToFourteenSeconds) {
    const float midX = (ground->areaXNegative + ground->areaXpositive) / 2;
    HuntBehaviour* hare = Make("Hunt/Hare", {midX, 0, ground->areaZpositve + 20});  // cannot walk
    // The idle poses are driven by the ground through this list, and the animal was made without
    // it.
    ground->presentAnimals.emplace_back(hare);
    Seconds(1);  // past the game's start-up sequence
    hub->inGame = false;
    const float before = hare->IdleTimer;
    // Longer than the longest pause of 14 s, so a running timer would have changed by now.
    Seconds(15);
    EXPECT_EQ(hare->IdleTimer, before) << "not animated while the game is not running";

    hub->inGame = true;
    std::vector<double> changes;
    float timer = hare->IdleTimer;
    // Sixty seconds of frames. With pauses of at most 14 s that holds at least four changes, since
    // 4 x 14 = 56.
    for (int f = 0; f < 60 * 60; ++f) {
        Frames(1);
        if (hare->IdleTimer != timer) {
            changes.push_back(w().timeSinceLevelLoad());
            timer = hare->IdleTimer;
        }
        ASSERT_EQ(hare->herdAnimator->GetFloat("speed"), 0.0f);
    }
    ASSERT_GE(changes.size(), 4u);
    for (size_t i = 1; i < changes.size(); ++i) {
        const double gap = changes[i] - changes[i - 1];
        EXPECT_GE(gap, 5 - 1e-3);
        // A change is seen in the first frame after the timer passes, so a gap can exceed 14 s by
        // a little; the slack covers three frames.
        EXPECT_LE(gap, 14 + 0.05);
    }
}

TEST_F(HuntedAnimalTest, AGroundWithOneTemplateSpawnsOnlyThatOne) {
    // With a single entry left, each random choice must stay inside the shortened list, however
    // many kinds the ground normally has.
    ground->animals = {"Hunt/Hare"};
    const size_t before = ground->presentAnimals.size();
    for (int i = 0; i < 3; ++i) ground->AddAnimalinArea();
    ASSERT_EQ(ground->presentAnimals.size(), before + 3);
    for (size_t i = before; i < ground->presentAnimals.size(); ++i)
        EXPECT_EQ(ground->presentAnimals[i]->gameObject().name, "Hare");
}

}  // namespace
