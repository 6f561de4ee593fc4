/*
 * Steps small scenes at 0.02 s a step and checks where rigidbodies end up: blocked by a wall, at
 * rest on a surface, pushed by impulses, or left in place as kinematic. The fixture's helpers
 * build the obstacles, and results are read back from transforms and velocities after stepping.
 * Phases within one test share a world, so later expectations start from the positions the earlier
 * ones left.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {
// Drives a body by velocity every fixed step, as the player controller does.
class Drive : public Component {
  public:
    Vector3 v;
    // Sets the velocity afresh on every fixed step, so speed lost to a contact is back on the next
    // one. The object needs a Rigidbody before the first step, because the lookup result is used
    // directly.
    void FixedUpdate() override { GetComponent<Rigidbody>()->velocity = v; }
};
}  // namespace

TEST_F(PhysicsTest, VelocityBodyIsBlockedByAStaticBoxAndSlidesAlongIt) {
    Wall("fence", {3, 0, 0}, {1, 2, 20});  // face at x = 2.5
    auto* player = w().CreateGameObject("player");
    auto* cap = player->AddComponent<CapsuleCollider>();
    cap->radius = 0.5f;
    cap->height = 2;
    // Lifts the capsule so that it spans y 0 to 2 with its foot at the object's origin. The fence
    // spans y -1 to 1, so the two meet in height.
    cap->center = {0, 1, 0};
    auto* rb = player->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    auto* drive = player->AddComponent<Drive>();
    drive->v = {5, 0, 0};
    // Unblocked, 5 units per second for 1 s would end at x = 5, beyond the fence's far face at
    // 3.5.
    w().StepSeconds(1.0, 0.02);
    Vector3 p = player->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 0.02f);  // radius 0.5 against the face
    EXPECT_EQ(p.y, 0.0f);

    drive->v = {5, 0, 5};
    w().StepSeconds(1.0, 0.02);
    p = player->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 0.02f);
    EXPECT_NEAR(p.z, 5.0f, 0.1f);  // the along-the-fence part is kept
    // Triggers never block.
    Zone("zone", {0, 0, 8}, {4, 4, 1});
    // The zone fills z 7.5 to 8.5 and x -2 to 2, so the capsule at x = 2 has to pass through it to
    // get from z 5 to 10.
    drive->v = {0, 0, 5};
    w().StepSeconds(1.0, 0.02);
    EXPECT_NEAR(player->transform().position().z, 10.0f, 0.1f);
}

TEST_F(PhysicsTest, DynamicBodyFallsAndRestsOnGroundAndOnABox) {
    // Passing false leaves out the kinematic body, so the one added next is dynamic. No ground
    // object is made: resting at y 0.25, the ball's radius, puts the ground at y 0.
    auto* olive = Ball("olive", {0, 5, 0}, false, 0.25f);
    auto* rb = olive->gameObject().AddComponent<Rigidbody>();
    rb->velocity = {1, 0, 0};
    // The crate's top is at y 1, so a ball of radius 0.25 rests at 1.25. Its near side is at x =
    // 5, out of reach of the olive, which covers at most 3 units in 3 s.
    Wall("crate", {6, 0.5f, 0}, {2, 1, 2});
    auto* onCrate = Ball("onCrate", {6, 3, 0}, false, 0.25f);
    onCrate->gameObject().AddComponent<Rigidbody>();
    w().StepSeconds(3.0, 0.02);
    EXPECT_NEAR(olive->transform().position().y, 0.25f, 0.01f);
    EXPECT_EQ(rb->velocity, Vector3{});  // come to rest
    EXPECT_NEAR(onCrate->transform().position().y, 1.25f, 0.02f);
    EXPECT_NEAR(onCrate->transform().position().x, 6.0f, 0.01f);
}

TEST_F(PhysicsTest, ForcesImpulsesExplosionsAndKinematicBodies) {
    auto* a = w().CreateGameObject("a");
    auto* rb = a->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = 2;
    // An impulse is divided by mass, 4 / 2 = 2, and moves the body within the same step: 2 * 0.02
    // = 0.04.
    rb->AddForce({0, 0, 4}, ForceMode::Impulse);
    w().Step(0.02);
    EXPECT_NEAR(rb->velocity.z, 2.0f, 1e-5f);
    EXPECT_NEAR(a->transform().position().z, 0.04f, 1e-5f);

    auto* b = w().CreateGameObject("b");
    b->transform().set_position({3, 0, 0});
    auto* rb2 = b->AddComponent<Rigidbody>();
    rb2->useGravity = false;
    // Strength falls off linearly with distance: 10 * (1 - 3 / 6) = 5, directed away from the
    // centre along +x.
    rb2->AddExplosionForce(10, {0, 0, 0}, 6, 0, ForceMode::Impulse);
    auto* c = w().CreateGameObject("c");
    c->transform().set_position({9, 0, 0});
    auto* rb3 = c->AddComponent<Rigidbody>();
    rb3->useGravity = false;
    rb3->AddExplosionForce(10, {0, 0, 0}, 6, 0, ForceMode::Impulse);  // outside the radius
    w().Step(0.02);
    EXPECT_NEAR(rb2->velocity.x, 5.0f, 1e-4f);  // half strength at half the radius
    EXPECT_EQ(rb3->velocity, Vector3{});

    auto* k = w().CreateGameObject("k");
    k->transform().set_position({0, 4, 0});
    auto* rbk = k->AddComponent<Rigidbody>();
    rbk->isKinematic = true;
    rbk->velocity = {1, 0, 0};
    // Ten frames at this velocity would shift x by 0.2, and gravity is still switched on, so an
    // unchanged position shows that neither acts on a kinematic body.
    w().StepFrames(10, 0.02);
    EXPECT_EQ(k->transform().position(), (Vector3{0, 4, 0}));  // moves only by its transform
}
