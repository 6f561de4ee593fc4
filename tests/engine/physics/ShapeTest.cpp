#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

struct ShapeDesc {
    char kind;  // 's'phere r=a; 'b'ox size (a,a,a); 'c'apsule radius a, height b along axis dir
    float a;
    float b = 0;
    int dir = 1;
    Vector3 pos;
    float yaw = 0;  // degrees about y
};

Collider* Make(World& w, const std::string& name, const ShapeDesc& s) {
    auto* go = w.CreateGameObject(name);
    go->transform().set_position(s.pos);
    go->transform().set_rotation(Quaternion::Euler(0, s.yaw, 0));
    switch (s.kind) {
        case 's': {
            auto* c = go->AddComponent<SphereCollider>();
            c->radius = s.a;
            return c;
        }
        case 'b': {
            auto* c = go->AddComponent<BoxCollider>();
            c->size = {s.a, s.a, s.a};
            return c;
        }
        default: {
            auto* c = go->AddComponent<CapsuleCollider>();
            c->radius = s.a;
            c->height = s.b;
            c->direction = s.dir;
            return c;
        }
    }
}

}  // namespace

// Touching and just-apart cases for each shape pair, read through trigger pairs.
TEST_F(PhysicsTest, ShapePairsOverlapExactlyWhenTheyTouch) {
    const ShapeDesc diamond{'b', 2, 0, 1, {0, 0, 0}, 45};  // corner on +x at 1.414
    const ShapeDesc bar{'c', 0.5f, 3, 0, {0, 0, 0}};       // segment x in [-1, 1]
    struct Case {
        const char* name;
        ShapeDesc zone, visitor;
        bool overlap;
    };
    const Case cases[] = {
        {"sphere near diamond corner", diamond, {'s', 0.5f, 0, 1, {1.8f, 0, 0}}, true},
        {"sphere off diamond corner", diamond, {'s', 0.5f, 0, 1, {2.0f, 0, 0}}, false},
        {"box face past the corner", diamond, {'b', 1, 0, 1, {1.85f, 0, 0}}, true},
        {"box face short of the corner", diamond, {'b', 1, 0, 1, {2.0f, 0, 0}}, false},
        {"box turned into the gap", diamond, {'b', 1, 0, 1, {2.05f, 0, 0}, 45}, true},
        {"capsule across the corner", diamond, {'c', 0.25f, 2, 2, {1.6f, 0, 0}}, true},
        {"capsule beside the corner", diamond, {'c', 0.25f, 2, 2, {1.7f, 0, 0}}, false},
        {"crossed capsules", bar, {'c', 0.5f, 3, 2, {0, 0.9f, 0}}, true},
        {"crossed capsules apart", bar, {'c', 0.5f, 3, 2, {0, 1.1f, 0}}, false},
        {"capsule end to sphere", bar, {'s', 0.5f, 0, 1, {1.9f, 0, 0}}, true},
        {"capsule end off sphere", bar, {'s', 0.5f, 0, 1, {2.1f, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World fresh;
        Make(fresh, "zone", c.zone)->isTrigger = true;
        Make(fresh, "visitor", c.visitor)->gameObject().AddComponent<Rigidbody>()->isKinematic = true;
        fresh.Step(0.02);
        EXPECT_EQ(fresh.System<Physics>().triggerPairCount(), c.overlap ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, BodyAddedOrParentedAtRunTimeStartsPairs) {
    auto* zone = Zone("zone", {0, 0, 0});
    Watch(&zone->gameObject());
    auto* item = Ball("item", {0, 0, 0}, false);
    auto* carrier = w().CreateGameObject("carrier");
    carrier->transform().set_position({10, 0, 0});
    Step();
    EXPECT_TRUE(j.lines.empty());  // no body yet

    // Parented under a body (an item picked up): the item now belongs to the carrier's body.
    carrier->AddComponent<Rigidbody>()->isKinematic = true;
    item->transform().SetParent(&carrier->transform(), true);
    Step();
    EXPECT_EQ(item->attachedRigidbody(), carrier->GetComponent<Rigidbody>());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"zone:Enter:item", "zone:Stay:item"}));
    j.Clear();

    // Put back down: no body again, so the pair ends with an exit.
    item->transform().SetParent(nullptr, true);
    Step();
    EXPECT_EQ(item->attachedRigidbody(), nullptr);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"zone:Exit:item"}));
    j.Clear();

    item->gameObject().AddComponent<Rigidbody>()->isKinematic = true;  // added at run time
    Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"zone:Enter:item", "zone:Stay:item"}));
}
