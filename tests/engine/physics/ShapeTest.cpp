#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Shape.h"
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

// A capsule against a turned box: overlap exactly when some point of its segment comes within its
// radius of the box, the push takes it out by the depth, and the answer holds for segments that
// pass a corner, run along a face or lie inside.
TEST(ShapeGeometry, CapsuleAgainstBoxMatchesADenseWalkAlongTheSegment) {
    Shape box;
    box.kind = Shape::Kind::Box;
    box.center = {0.3f, 0.5f, -0.2f};
    box.half = {1.5f, 0.5f, 0.8f};
    const Quaternion turn = Quaternion::Euler(0, 33, 0);
    box.axis[0] = turn * Vector3::right();
    box.axis[1] = turn * Vector3::up();
    box.axis[2] = turn * Vector3::forward();
    box.FinishBounds();
    Random::InitState(7);
    int hits = 0, misses = 0;
    for (int i = 0; i < 400; ++i) {
        Shape cap;
        cap.kind = Shape::Kind::Capsule;
        cap.a = {Random::Range(-3.0f, 3.0f), Random::Range(-1.0f, 2.0f), Random::Range(-3.0f, 3.0f)};
        cap.b = i % 5 == 0 ? cap.a + Vector3(2.5f, 0, 0.1f)  // long and nearly flat
                           : Vector3(Random::Range(-3.0f, 3.0f), Random::Range(-1.0f, 2.0f), Random::Range(-3.0f, 3.0f));
        cap.radius = Random::Range(0.1f, 0.6f);
        cap.center = (cap.a + cap.b) * 0.5f;
        cap.FinishBounds();
        float nearest = 1e9f;
        for (int k = 0; k <= 4000; ++k) {
            Vector3 p = cap.a + (cap.b - cap.a) * (static_cast<float>(k) / 4000);
            nearest = std::min(nearest, (geom::ClosestOnBox(box, p) - p).magnitude());
        }
        if (std::fabs(nearest - cap.radius) < 2e-3f) continue;  // too close to call
        Vector3 n;
        float depth = 0;
        const bool touching = geom::Contact(cap, box, &n, &depth);
        ASSERT_EQ(touching, nearest < cap.radius) << "case " << i;
        ASSERT_EQ(geom::Contact(cap, box), touching) << "case " << i;
        if (!touching) {
            ++misses;
            continue;
        }
        ++hits;
        if (nearest < 1e-3f) continue;  // the segment enters the box: one push need not clear it all
        EXPECT_NEAR(depth, cap.radius - nearest, 2e-3f) << "case " << i;
        Shape moved = cap;
        Vector3 push = n * (depth + 1e-3f);
        moved.a += push, moved.b += push, moved.center += push;
        moved.FinishBounds();
        EXPECT_FALSE(geom::Contact(moved, box)) << "case " << i;
    }
    EXPECT_GT(hits, 40);
    EXPECT_GT(misses, 40);
}
