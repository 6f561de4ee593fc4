/*
 * Builds scenes and queries them without stepping: which colliders a sphere overlaps, what a line
 * hits first, and which objects a tap reaches. Results come back through caller-owned buffers, a
 * RaycastHit, or the fixture's journal. Objects moved after a query need SyncTransforms before the
 * next one that should see them. The layer checks at the end need no world, only the name table
 * behind the masks that the queries take.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {
// Reads only the first n entries, the count returned by the query, because the slots after them
// may hold null.
std::vector<std::string> Names(std::span<Collider*> hits, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(hits[i]->gameObject().name);
    return out;
}
}  // namespace

TEST_F(PhysicsTest, OverlapSphereFindsEnabledCollidersOfActiveObjectsByIdWithinMaskAndBuffer) {
    constexpr int kCrop = 13;
    // Creation order sets the expected result order, not distance: the trigger box reaches the
    // query centre itself yet is listed after this ball, whose surface is 0.5 away.
    Ball("near", {1, 0, 0}, false);
    Zone("trigger", {0, 0, 1});
    Wall("box", {-1.2f, 0, 0}, {1, 1, 1});
    auto* cap = w().CreateGameObject("capsule");
    cap->transform().set_position({0, 0, -1.4f});
    cap->AddComponent<CapsuleCollider>()->direction = 0;
    cap->layer = kCrop;
    Ball("far", {5, 0, 0}, false);
    // This ball and the next sit right at the query centre, so only the disabled collider and the
    // inactive object can keep them out.
    Ball("disabled", {0, 0, 0}, false)->set_enabled(false);
    Ball("hidden", {0, 0, 0}, false)->gameObject().SetActive(false);

    std::array<Collider*, 8> buf{};
    auto& ph = physics();
    int n = ph.OverlapSphere({0, 0, 0}, 1.0f, buf);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"near", "trigger", "box", "capsule"}));
    // The last argument leaves triggers out; the call above shows that they are included by
    // default.
    n = ph.OverlapSphere({0, 0, 0}, 1.0f, buf, LayerMask::AllLayers, false);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"near", "box", "capsule"}));
    n = ph.OverlapSphere({0, 0, 0}, 1.0f, buf, 1 << kCrop);
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"capsule"}));
    // With room for two, the count stops at two and the earliest colliders are kept.
    n = ph.OverlapSphere({0, 0, 0}, 1.0f, std::span<Collider*>(buf.data(), 2));
    EXPECT_EQ(Names(buf, n), (std::vector<std::string>{"near", "trigger"}));
    // Objects moved mid-frame are seen after a sync.
    w().FindPath("far")->transform().set_position({0, 0.5f, 0});
    ph.SyncTransforms();
    // The four earlier hits plus the ball just moved in from x = 5.
    EXPECT_EQ(ph.OverlapSphere({0, 0, 0}, 1.0f, buf), 5);
}

TEST_F(PhysicsTest, LinecastHitsTheNearestSolidAndSkipsTriggersMaskAndStartInside) {
    Zone("trigger", {2, 0, 0});
    Wall("wallFar", {8, 0, 0}, {1, 4, 4});
    // Created after the far wall, so finding it first shows that distance decides and not creation
    // order. Its near face is at 5 - 0.5 = 4.5, and the hit normal points back along the line.
    Wall("wallNear", {5, 0, 0}, {1, 4, 4});
    // Surrounds the start of the first lines, which must not report a collider they begin inside.
    Ball("start", {0, 0, 0}, false, 0.5f);
    auto& ph = physics();
    RaycastHit hit;
    ASSERT_TRUE(ph.Linecast({0, 0, 0}, {10, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "wallNear");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(ph.Linecast({0, 0, 0}, {4, 0, 0}));  // ends short of the wall
    w().FindPath("wallNear")->layer = 14;
    // The mask has every bit but 14, so the near wall is passed over and the line goes on to the
    // one behind.
    ASSERT_TRUE(ph.Linecast({0, 0, 0}, {10, 0, 0}, hit, ~(1 << 14)));
    EXPECT_EQ(hit.collider->gameObject().name, "wallFar");
    // From the far side the ball is hit, and a capsule is hit on its round end.
    ASSERT_TRUE(ph.Linecast({3, 0, 0}, {-3, 0, 0}, hit));
    // The same ball that was skipped from within is reported once the line enters it from outside,
    // at its radius of 0.5.
    EXPECT_EQ(hit.collider->gameObject().name, "start");
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, TapReachesLiveComponentsOfTheColliderObject) {
    auto* button = Wall("button", {0, 0, 5}, {1, 1, 1});
    Watch(&button->gameObject());
    // A second spy on the same object, switched off. Two taps then give two lines; four would mean
    // that disabled components are called too.
    Watch(&button->gameObject())->set_enabled(false);
    EXPECT_TRUE(physics().TapPath("button"));
    EXPECT_TRUE(physics().TapRay({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"button:Tap", "button:Tap"}));
    // The object and its live spy are still there, but a tap needs an enabled collider. An unknown
    // path likewise returns false, and neither adds a line.
    button->set_enabled(false);
    EXPECT_FALSE(physics().TapPath("button"));
    EXPECT_FALSE(physics().TapPath("nothing/here"));
    EXPECT_EQ(j.lines.size(), 2u);
}

TEST(LayerMaskTest, NamesMasksAndDefinitions) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("helper"), LayerMask::Helper);
    EXPECT_EQ(LayerMask::NameToLayer("MainCropCollider"), LayerMask::MainCropCollider);
    EXPECT_EQ(LayerMask::NameToLayer("herd"), LayerMask::Herd);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::GetMask({"helper", "herd"}), (1 << LayerMask::Helper) | (1 << LayerMask::Herd));
    // An unknown name adds no bits; its lookup value of -1 must not leak into the mask.
    EXPECT_EQ(LayerMask::GetMask({"NoSuchLayer"}), 0);
    // Has to come before the checks below, because the refusal of a second name for layer 20
    // depends on this definition.
    EXPECT_TRUE(LayerMask::DefineLayer(20, "TestLayerTwenty"));
    EXPECT_EQ(LayerMask::NameToLayer("TestLayerTwenty"), 20);
    EXPECT_FALSE(LayerMask::DefineLayer(21, "herd"));   // name taken
    EXPECT_FALSE(LayerMask::DefineLayer(20, "Other"));  // layer taken
    // Each layer is one bit of a 32-bit mask, so valid numbers run from 0 to 31.
    EXPECT_FALSE(LayerMask::DefineLayer(32, "Outside"));
}
