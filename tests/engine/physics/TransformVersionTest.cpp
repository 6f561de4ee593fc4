#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;
using Lines = std::vector<std::string>;

// A transform's version goes up on every real change of its own local values or parent, and
// only then; a parent's move leaves the child's version alone.
TEST_F(PhysicsTest, TransformVersionRisesOnEveryOwnChangeAndOnlyThen) {
    auto* parent = w().CreateGameObject("parent");
    auto* child = w().CreateGameObject("child", &parent->transform());
    auto* other = w().CreateGameObject("other");
    Transform& t = child->transform();
    t.set_localPosition({1, 2, 3});
    t.set_localScale({2, 2, 2});
    t.set_localRotation(Quaternion::Euler({0, 30, 0}));

    struct Case {
        const char* what;
        std::function<void()> act;
        bool changes;
    };
    const std::vector<Case> cases = {
        {"same local position", [&] { t.set_localPosition({1, 2, 3}); }, false},
        {"same local scale", [&] { t.set_localScale({2, 2, 2}); }, false},
        {"same local rotation", [&] { t.set_localRotation(t.localRotation()); }, false},
        {"same parent", [&] { t.SetParent(&parent->transform()); }, false},
        {"parent moved", [&] { parent->transform().set_position({5, 0, 0}); }, false},
        {"local position", [&] { t.set_localPosition({1, 2, 4}); }, true},
        {"world position", [&] { t.set_position({0, 0, 0}); }, true},
        {"local scale", [&] { t.set_localScale({1, 1, 1}); }, true},
        {"rotate", [&] { t.Rotate({0, 10, 0}); }, true},
        {"look at", [&] { t.LookAt(Vector3{0, 0, 10}); }, true},
        {"euler angles", [&] { t.set_localEulerAngles({0, 90, 0}); }, true},
        {"new parent, world pose kept", [&] { t.SetParent(&other->transform()); }, true},
        {"new parent, local pose kept", [&] { t.SetParent(&parent->transform(), false); }, true},
        {"to the root", [&] { t.SetParent(nullptr); }, true},
    };
    for (const Case& c : cases) {
        const uint64_t before = t.version();
        c.act();
        EXPECT_EQ(t.version() != before, c.changes) << c.what;
    }
}

// A collider deep in a hierarchy follows every change along its chain of transforms into the
// physics step and the queries: a moved ancestor, a re-parented link, a destroyed old parent.
TEST_F(PhysicsTest, ColliderFollowsMovedReparentedAndDestroyedAncestors) {
    Ball("ball", {20, 0, 0});
    auto* far = w().CreateGameObject("far");
    far->transform().set_position({-40, 0, 0});
    auto* root = w().CreateGameObject("root");
    auto* arm = w().CreateGameObject("arm", &root->transform());
    arm->transform().set_localPosition({0, 0, 2});
    auto* zoneObj = w().CreateGameObject("zone", &arm->transform());
    zoneObj->transform().set_localPosition({0, 0, 1});
    auto* zone = zoneObj->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    Watch(zoneObj);
    Step();
    ASSERT_TRUE(j.lines.empty());

    auto overlapsBall = [&] {
        Collider* hits[4] = {};
        const int n = physics().OverlapSphere({20, 0, 0}, 0.1f, hits);
        return std::find(hits, hits + n, zone) != hits + n;
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        Lines lines;
    };
    GameObject* holder = nullptr;
    const std::vector<Case> cases = {
        {"grandparent moved onto the ball", [&] { root->transform().set_position({20, 0, -3}); },
         {"zone:Enter:ball", "zone:Stay:ball"}},
        {"parent scaled away", [&] { arm->transform().set_localScale({1, 1, 10}); }, {"zone:Exit:ball"}},
        {"parent scaled back", [&] { arm->transform().set_localScale({1, 1, 1}); },
         {"zone:Enter:ball", "zone:Stay:ball"}},
        {"parent re-parented far away",
         [&] { arm->transform().SetParent(&far->transform(), false); }, {"zone:Exit:ball"}},
        {"zone re-parented to a holder on the ball",
         [&] {
             holder = w().CreateGameObject("holder");
             holder->transform().set_position({20, 0, 0});
             zoneObj->transform().SetParent(&holder->transform(), false);
             zoneObj->transform().set_localPosition({});
         },
         {"zone:Enter:ball", "zone:Stay:ball"}},
        {"old parent destroyed, a new one made in its place",
         [&] {
             w().Destroy(arm);
             w().CreateGameObject("arm2", &far->transform())->transform().set_localPosition({0, 0, 2});
         },
         {"zone:Stay:ball"}},
        {"holder moved, zone off its centre",
         [&] {
             holder->transform().set_position({17, 0, 0});
             zoneObj->transform().set_localPosition({0, 0, 3});
         },
         {"zone:Exit:ball"}},
        {"holder turned: the zone swings onto the ball",
         [&] { holder->transform().set_rotation(Quaternion::Euler({0, 90, 0})); },
         {"zone:Enter:ball", "zone:Stay:ball"}},
    };
    for (const Case& c : cases) {
        c.act();
        // A query in the same frame sees the change once synced.
        physics().SyncTransforms();
        const bool expectOverlap = c.lines.back() != "zone:Exit:ball";
        EXPECT_EQ(overlapsBall(), expectOverlap) << c.what;
        j.Clear();
        Step();
        EXPECT_EQ(j.lines, c.lines) << c.what;
    }
}

// Destroying an ancestor takes the collider with it: its overlap ends without an exit, and
// colliders made afterwards (perhaps where the old ones lived) pair afresh.
TEST_F(PhysicsTest, DestroyedAncestorEndsTheOverlapSilently) {
    Watch(&Ball("ball", {0, 0, 0})->gameObject());
    for (int round = 0; round < 3; ++round) {
        auto* root = w().CreateGameObject("root");
        auto* mid = w().CreateGameObject("mid", &root->transform());
        auto* zoneObj = w().CreateGameObject("zone", &mid->transform());
        zoneObj->AddComponent<BoxCollider>()->isTrigger = true;
        j.Clear();
        Step();
        EXPECT_EQ(j.lines, (Lines{"ball:Enter:zone", "ball:Stay:zone"})) << round;
        w().Destroy(root);
        j.Clear();
        Step();
        EXPECT_TRUE(j.lines.empty()) << round;
        EXPECT_EQ(physics().triggerPairCount(), 0u) << round;
    }
}

// Bodies moved by the step itself (velocity, gravity, pushes out of solids) are seen by the
// pair search of that step, and a body come to rest inside a zone stays in it.
TEST_F(PhysicsTest, StepMovedBodiesEnterAndLeaveZonesAndRestingOnesStay) {
    Watch(&Zone("zone", {0, 0, 0}, {2, 4, 2})->gameObject());
    Wall("crate", {0, 0.25f, 6}, {2, 0.5f, 2});
    auto* runner = Ball("runner", {-3, 0.5f, 0}, false);
    auto* rb = runner->gameObject().AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->velocity = {5, 0, 0};  // 0.1 a step: inside from about step 16 to step 44
    auto* faller = Ball("faller", {0, 0.5f, 6}, false);  // sunk into the crate: pushed up
    faller->gameObject().AddComponent<Rigidbody>();
    auto* rester = Ball("rester", {0.2f, 1.5f, 0}, false);  // falls to the ground inside the zone
    rester->gameObject().AddComponent<Rigidbody>();

    std::vector<int> runnerIn, resterIn;
    for (int step = 0; step < 60; ++step) {
        j.Clear();
        Step();
        auto has = [&](const std::string& line) {
            return std::find(j.lines.begin(), j.lines.end(), line) != j.lines.end();
        };
        if (has("zone:Enter:runner")) runnerIn.push_back(step);
        if (has("zone:Exit:runner")) runnerIn.push_back(-step);
        if (has("zone:Enter:rester")) resterIn.push_back(step);
        if (has("zone:Exit:rester")) resterIn.push_back(-step);
        EXPECT_FALSE(has("zone:Enter:faller") || has("zone:Stay:faller")) << step;
    }
    ASSERT_EQ(runnerIn.size(), 2u);
    EXPECT_NEAR(runnerIn[0], 14, 2);
    EXPECT_NEAR(-runnerIn[1], 44, 2);
    EXPECT_EQ(resterIn, (std::vector<int>{0}));  // one enter, never left
    EXPECT_NEAR(faller->transform().position().y, 1.0f, 0.02f);
}
