// The small world components: a trigger that re-arms itself, followers, and the guide arrow.
#include <gtest/gtest.h>

#include "core/ColliderActivatorDeactivator.h"
#include "core/FollowTarget.h"
#include "core/LockToPlayer.h"
#include "core/PlayerGuider.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts the trigger callbacks of the object it sits on. Enters and exits are kept apart, so a
// test can see a second enter that came without an exit.
class Visits : public engine::Component {
  public:
    int enters = 0, exits = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

class SceneComponentsTest : public testing_support::TestWorld {};

TEST_F(SceneComponentsTest, ARearmingTriggerGivesAPlayerInsideAFreshEnterAndNoExit) {
    engine::GameObject* player = w().CreateGameObject("Player");
    player->tag = "Player";
    player->AddComponent<engine::SphereCollider>();
    player->AddComponent<engine::Rigidbody>()->isKinematic = true;

    engine::GameObject* zone = w().CreateGameObject("Zone");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 4, 4};
    auto* visits = zone->AddComponent<Visits>();
    // Neither object is moved from where it was created, so the player's sphere is inside the
    // 4-unit box from the start. Half a second gives the one enter that the later counts build on.
    Seconds(0.5);
    ASSERT_EQ(visits->enters, 1);

    // Re-arming starts with its activation; the collider it re-arms was already on.
    zone->AddComponent<ColliderActivatorDeactivator>()->col = box;
    // 0.4 s lands after the switch-off at 0.3 s and before the collider comes back. By 1.4 s it is
    // on again, and a count of exactly 2 shows that no third enter has followed.
    Seconds(0.4);
    EXPECT_FALSE(box->enabled()) << "off after 0.3 s";
    EXPECT_EQ(visits->exits, 0) << "switching a collider off sends no exit";
    Seconds(1);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(visits->enters, 2) << "back on, the player is seen entering anew";
    EXPECT_EQ(visits->exits, 0);
}

TEST_F(SceneComponentsTest, FollowersStickToTheirTargets) {
    engine::GameObject* target = w().CreateGameObject("Target");
    engine::GameObject* follower = w().CreateGameObject("Follower");
    engine::GameObject* locked = w().CreateGameObject("Locked");
    follower->AddComponent<FollowTarget>()->Target = &target->transform();
    locked->AddComponent<LockToPlayer>()->target = &target->transform();
    // This frame runs both followers with the target at its first pose, so the next one shows them
    // following a move and not just a starting position.
    Frames(1);
    // The quarter turn tells the two apart: FollowTarget takes the position and keeps its own
    // rotation, LockToPlayer takes both.
    target->transform().SetPositionAndRotation({3, 0, -2}, engine::Quaternion::Euler({0, 90, 0}));
    Frames(1);
    EXPECT_EQ(follower->transform().position(), (engine::Vector3{3, 0, -2}));
    EXPECT_EQ(follower->transform().rotation(), engine::Quaternion::identity());
    EXPECT_EQ(locked->transform().position(), (engine::Vector3{3, 0, -2}));
    EXPECT_NEAR(locked->transform().eulerAngles().y, 90, 0.01);
}

TEST_F(SceneComponentsTest, TheGuideArrowFacesItsTargetAndVanishesWithinOneUnit) {
    engine::GameObject* target = w().CreateGameObject("Target");
    engine::GameObject* arrow = w().CreateGameObject("Arrow");
    auto* guide = arrow->AddComponent<PlayerGuider>();
    guide->spriteRenderer = arrow->AddComponent<engine::SpriteRenderer>();
    guide->spriteRenderer->color = engine::Color(0.2f, 0.4f, 0.6f, 1);
    Frames(1);
    EXPECT_EQ(guide->spriteRenderer->color.a, 1) << "without a target it stays as it is";
    guide->target = &target->transform();
    // The arrow stays at the origin, so x is the distance. Exactly 1 already hides it, and the
    // step from 0.5 to 1.5 checks that it reappears after having been hidden.
    struct Case {
        float x;
        float alpha;
    } cases[] = {{5, 1}, {1, 0}, {0.5f, 0}, {1.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        target->transform().set_position({c.x, 0, 0});
        Frames(1);
        EXPECT_EQ(guide->spriteRenderer->color.a, c.alpha);
        EXPECT_EQ(guide->spriteRenderer->color.r, 0.2f) << "colour kept";
        // Holds for the hidden rows too: the arrow stays aimed while its alpha is 0.
        EXPECT_NEAR(arrow->transform().forward().x, 1, 1e-4) << "faces the target";
    }
}

}  // namespace
