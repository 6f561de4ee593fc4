/*
 * Checks the numeric ground that the engine stands on: rotations, smoothing, parented transforms,
 * seeded random numbers, the simulated clock and posted callbacks. The vector and random tests
 * call their functions directly, while those for transforms, the clock and posts each build a
 * world of their own. Time moves there only when a test steps the world, so waits can be checked
 * to the frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Clock.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Compares each component separately, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerRoundTripsAndRotatesTheUsualWay) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    // Each angle lies between 0 and 360, the range eulerAngles reports in: 270 has to come back as
    // 270, not as -90. The tolerance is in degrees and so wider than the one for unit vectors.
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{45, 0, 300}})
        ExpectNear(Quaternion::Euler(e).eulerAngles(), e, 0.05f);
    Quaternion look = Quaternion::LookRotation(Vector3{1, 0, 1});
    ExpectNear(look * Vector3::forward(), Vector3{1, 0, 1}.normalized());
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-3);
}

TEST(MathTest, VectorSmoothDampClosesInWithoutOvershootAndRespectsTheSpeedCap) {
    // Far away and capped: each step is at most about maxSpeed x dt.
    Vector3 pos{0, 0, 0}, vel{};
    const Vector3 target{100, 0, 0};
    float fastest = 0;
    for (int i = 0; i < 60; ++i) {
        // The velocity is carried from call to call through the reference. Multiplying a step's
        // length by 60 turns it into units per second, to compare with the cap of 8.
        const Vector3 next = Vector3::SmoothDamp(pos, target, vel, 0.2f, 8.0f, 1.0f / 60);
        fastest = std::max(fastest, (next - pos).magnitude() * 60);
        pos = next;
    }
    EXPECT_LE(fastest, 8.0f * 1.01f);
    // One second at the cap would cover 8 units; more than 6 shows that little is lost in getting
    // up to speed.
    EXPECT_GT(pos.x, 6.0f);
    // Close by: it settles on the target and never passes it.
    pos = {0, 0, 0};
    // Without this reset the second run would start with the speed left over from the first.
    vel = {};
    const Vector3 near{1, 1, 0};
    for (int i = 0; i < 300; ++i) {
        pos = Vector3::SmoothDamp(pos, near, vel, 0.2f, 8.0f, 1.0f / 60);
        EXPECT_LE(pos.x, 1.0f + 1e-5f);
    }
    ExpectNear(pos, near);
    EXPECT_EQ(Vector3::SmoothDamp(pos, target, vel, 0.2f, 8.0f, 0.0f), pos) << "no time, no step";
}

TEST(MathTest, ParentedTransformsConvertBetweenLocalAndWorld) {
    World world;
    auto* parent = world.CreateGameObject("p");
    parent->transform().set_position({10, 0, 0});
    parent->transform().set_rotation(Quaternion::Euler(0, 90, 0));
    parent->transform().set_localScale({2, 2, 2});
    auto* child = world.CreateGameObject("c", &parent->transform());
    child->transform().set_localPosition({0, 0, 1});
    // Scale, then rotation, then position: {0, 0, 1} doubles to {0, 0, 2}, turns to {2, 0, 0} and
    // moves to {12, 0, 0}.
    ExpectNear(child->transform().position(), {12, 0, 0});
    child->transform().set_position({10, 4, 0});
    // The way back: {10, 4, 0} less the parent's position is {0, 4, 0}, the turn about the y axis
    // leaves it alone, and halving gives {0, 2, 0}.
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
    // Passing true keeps the world placement, so the child's local scale takes over the 2 it had
    // inherited.
    child->transform().SetParent(nullptr, true);
    ExpectNear(child->transform().position(), {10, 4, 0});
    ExpectNear(child->transform().localScale(), {2, 2, 2});
}

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndSeedsRepeat) {
    RandomStream a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Both streams must be drawn equally often, or their sequences would drift apart.
        int v = a.Range(0, 4);
        EXPECT_EQ(v, b.Range(0, 4));
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = a.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_LE(a.insideUnitSphere().magnitude(), 1.0f);
    }
}

TEST(ClockTest, SimulatedClockFollowsRealTimeAndJumps) {
    World world;
    ASSERT_NE(world.simulatedClock(), nullptr);
    SimulatedClock& clock = *world.simulatedClock();
    clock.SetUtcTicks(UtcTicksFromCivil(2024, 1, 1));
    int64_t start = clock.UtcTicks();
    world.StepFrames(60, 1.0 / 60);
    EXPECT_NEAR(static_cast<double>(clock.UtcTicks() - start) / kTicksPerSecond, 1.0, 1e-3);
    // Jumps add to the time already run: 1 s forward and 3600 s back leave -3599 s.
    clock.Jump(-3600);
    EXPECT_NEAR(static_cast<double>(clock.UtcTicks() - start) / kTicksPerSecond, -3599.0, 1e-3);
    EXPECT_EQ(UtcTicksFromCivil(1970, 1, 1), kUnixEpochTicks);
}

TEST(DispatcherTest, PostsArriveAtTheStartOfALaterFrameInOrder) {
    World world;
    std::vector<int> got;
    world.Post([&] { got.push_back(1); });
    world.PostAfterRealtime(0.5, [&] { got.push_back(3); });
    // A zero delay still waits for the next frame, and runs after the plain post made before it.
    world.PostAfterRealtime(0.0, [&] { got.push_back(2); });
    EXPECT_TRUE(got.empty());
    world.Step(1.0 / 60);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    world.StepFrames(28, 1.0 / 60);  // 29 frames: 0.483 s
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    // The thirtieth frame brings real time to 0.5 s, when the last post falls due.
    world.Step(1.0 / 60);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
}

}  // namespace
