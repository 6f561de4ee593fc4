/*
 * Runs the camera components and a routine helper in a simulated world, stepping frames by hand
 * and comparing positions, active flags and log lines. Build registers a farm scene and loads it
 * at once, which fills the fixture's pointers. The rig's start work waits for the first frame, so
 * a test can still change the rig between the load and that frame. The smaller fixture near the
 * end needs no scene and creates its objects directly.
 */
#include <gtest/gtest.h>

#include "core/CamFollow.h"
#include "core/CameraFollow.h"
#include "core/CoinsVfx.h"
#include "core/CoroutineExtensions.h"
#include "core/DiamondsVfx.h"
#include "core/FireworksVfx.h"
#include "core/GameSavedDataManager.h"
#include "core/StarsVfx.h"
#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class CameraFollowTest : public testing_support::TestWorld {
protected:
    CameraFollow* rig = nullptr;
    GameObject* target = nullptr;
    GameObject* depth = nullptr;
    CoinsVfx* coins = nullptr;
    DiamondsVfx* diamonds = nullptr;

    void TearDown() override {
        TestWorld::TearDown();
    }
    // The rig at (0, 10, -10) following a target at the origin, with its bursts authored inactive.
    void Build(bool withEffects = true) {
        // The builder runs again on each later load of this scene and points the fixture's members
        // at the new objects. It can run after Build has returned, so withEffects is captured by
        // value.
        w().RegisterScene(1, "GamePlay", [this, withEffects](engine::World& wd) {
            GameObject* r = wd.CreateGameObject("CameraRig");
            r->transform().set_position({0, 10, -10});
            rig = r->AddComponent<CameraFollow>();
            target = wd.CreateGameObject("Player");
            rig->targetFollow = &target->transform();
            depth = wd.CreateGameObject("DepthCamera", &r->transform());
            depth->SetActive(false);
            rig->depthCamera = depth;
            if (withEffects) {
                GameObject* c = wd.CreateGameObject("CoinsVfx", &r->transform());
                coins = c->AddComponent<CoinsVfx>();
                c->SetActive(false);
                GameObject* d = wd.CreateGameObject("DiamondsVfx", &r->transform());
                diamonds = d->AddComponent<DiamondsVfx>();
                d->SetActive(false);
            }
        });
        w().LoadSceneImmediate(1);
    }
    Vector3 RigPos() const { return rig->transform().position(); }
};

TEST_F(CameraFollowTest, GlidesASixthOfTheWayAtSixtyFramesAndLandsExactlyOnALongFrame) {
    Build();
    Frames(1);  // start
    Vector3 before = RigPos();
    Frames(1);
    // The share covered per frame is 10 times the frame time, here about 0.167: a rig 10 units
    // away moves about 1.67 units in one frame.
    float t = 10.0f / 60.0f;
    Vector3 expected = before + (Vector3{} - before) * t;
    EXPECT_NEAR(RigPos().y, expected.y, 1e-4);
    EXPECT_NEAR(RigPos().z, expected.z, 1e-4);

    target->transform().set_position({3.3f, 0.7f, -9.1f});
    // The share reaches 1 in this single step, so the rig must land on the target itself. That is
    // why the comparison is exact and not within a tolerance.
    w().Step(0.1);  // 10 x 0.1 = 1
    EXPECT_EQ(RigPos(), (Vector3{3.3f, 0.7f, -9.1f}));
}

TEST_F(CameraFollowTest, PausedRigStaysWhereTheCallerPutItAndFollowsAgainAfter) {
    Build();
    Frames(1);
    rig->IsPaused = true;
    rig->transform().set_position({5, 5, 5});
    Frames(30);
    EXPECT_EQ(RigPos(), (Vector3{5, 5, 5}));
    rig->IsPaused = false;
    Frames(1);
    EXPECT_LT(RigPos().x, 5.0f);
}

TEST_F(CameraFollowTest, ReturningPlayerStartsAtTheFarmViewNewPlayerAtTheScenePosition) {
    // The launch's save manager, kept across the farm's loads.
    auto* saves = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    saves->data().tutorialSavedData.tutorialCompleted = 1;
    rig = nullptr;
    Build();
    // Has to come after the load, which sets the target, and before the first frame. With a target
    // left in place the rig would start gliding, and its position would no longer show where the
    // start put it.
    rig->targetFollow.reset();
    Frames(1);
    EXPECT_EQ(RigPos(), CameraFollow::kReturningPlayerPosition);

    saves->data().tutorialSavedData.tutorialCompleted = 0;
    w().LoadSceneImmediate(1);
    rig->targetFollow.reset();
    Frames(1);
    EXPECT_EQ(RigPos(), (Vector3{0, 10, -10}));
}

TEST_F(CameraFollowTest, BurstsPlayByExactClassAndHideTwoSecondsAfterTheFirstPlay) {
    Build();
    Frames(1);
    EXPECT_EQ(CameraFollow::CF.get(), rig);
    rig->PlayVfx<CoinsVfx>();
    EXPECT_TRUE(coins->gameObject().activeSelf());
    EXPECT_FALSE(diamonds->gameObject().activeSelf());
    Seconds(1.0);
    rig->PlayVfx<CoinsVfx>();  // a replay does not extend the first hide
    // This is 2.02 s after the first play but only 1.02 s after the second. Had the replay
    // restarted the two seconds, the burst would still be showing.
    Seconds(1.02);
    EXPECT_FALSE(coins->gameObject().activeSelf());

    // Drops the lines captured so far, so that the two messages expected below can only come from
    // the calls that follow.
    engine::Debug::ClearCapture();
    rig->PlayVfx<FireworksVfx>();  // none in this scene
    EXPECT_TRUE(Logged("No camera effect registered for FireworksVfx"));
    rig->PlayVfx<CameraEffect>();  // the base is not answered by a subclass
    EXPECT_TRUE(Logged("No camera effect registered for CameraEffect"));

    rig->ToggleDepthCamera(true);
    EXPECT_TRUE(depth->activeSelf());
    rig->ToggleDepthCamera(false);
    EXPECT_FALSE(depth->activeSelf());
}

}  // namespace

namespace {

TEST_F(CameraFollowTest, PreviewMovesToTheTargetWaitsAndReturnsToWhereTheFollowTargetWas) {
    Build();
    Frames(1);
    rig->IsPaused = true;  // a previewing caller pauses the follow
    rig->transform().set_position({0, 0, 0});
    target->transform().set_position({0, 0, 0});
    GameObject* spot = w().CreateGameObject("Spot");
    spot->transform().set_position({0, 0, 20});
    rig->PreviewLocation(&spot->transform(), 1.0f);  // 10 / 20 = 0.5 s each way
    Seconds(0.55);
    EXPECT_NEAR(RigPos().z, 20.0f, 1e-3);
    // The clock now stands at 1.45 s. The move took 0.5 s and the wait lasts 1 s, so the return
    // begins at 1.5 s and ends at 2.0 s; the last check, at 2.15 s, finds the rig back at the
    // origin.
    Seconds(0.9);
    EXPECT_NEAR(RigPos().z, 20.0f, 1e-3);
    Seconds(0.7);
    EXPECT_NEAR(RigPos().z, 0.0f, 1e-3);
}

}  // namespace

namespace {

class SmallCameraPiecesTest : public testing_support::TestWorld {};

// Moves its object in Update, as the player does before the late step.
class Walker : public engine::Component {
public:
    void Update() override { transform().Translate({1, 0, 0}); }
};

class RoutineHost : public engine::Component {
public:
    int steps = 0;
    engine::Routine TwoFrames() {
        co_await engine::NextFrame();
        ++steps;
        co_await engine::NextFrame();
        ++steps;
    }
};

TEST_F(SmallCameraPiecesTest, FixedOffsetFollowerStandsWhereTheTargetEndedThisFrame) {
    // Being created first, a follower that moved in Update would run before the walker and trail
    // it by one unit in x. The exact match below therefore needs the follower to move in the late
    // step.
    auto* cam = w().CreateGameObject("Cam")->AddComponent<CamFollow>();  // made first, moves last
    GameObject* target = w().CreateGameObject("Target");
    target->AddComponent<Walker>();
    cam->followTarget = &target->transform();
    cam->offset = {0, 10, -5};
    Frames(3);
    EXPECT_EQ(cam->transform().position(), target->transform().position() + Vector3(0, 10, -5));
}

TEST_F(SmallCameraPiecesTest, OnCompleteRunsTheActionAfterTheRoutineEnds) {
    auto* host = w().CreateGameObject("Host")->AddComponent<RoutineHost>();
    int doneAt = -1;
    // The action records the step count it sees, so 2 proves that it ran after the routine's last
    // step, and -1 that it has not run yet.
    host->StartRoutine(CoroutineExtensions::OnComplete(host->TwoFrames(), [&] { doneAt = host->steps; }));
    Frames(1);
    EXPECT_EQ(doneAt, -1);
    Frames(2);
    EXPECT_EQ(doneAt, 2);
    host->StartRoutine(CoroutineExtensions::OnComplete(host->TwoFrames(), nullptr));  // no action: fine
    Frames(3);
    // The count carries on from the first run: 2 steps then and 2 now, so the wrapped routine
    // still runs to its end without an action.
    EXPECT_EQ(host->steps, 4);
}

}  // namespace
