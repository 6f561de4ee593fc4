/*
 * Trigger callbacks are checked by stepping a world and comparing the lines that watched objects
 * write to the shared journal j, in the form receiver:Event:other. The journal grows across steps,
 * so a test clears it before the step it wants to judge. The first tests fix which callbacks come
 * and in what order, and the middle ones which colliders may pair at all. The last ones compare
 * triggerPairCount() with a count worked out by hand, with a forced full search and with a direct
 * distance test, since pairs and grid places are kept between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;
using Lines = std::vector<std::string>;

TEST_F(PhysicsTest, OverlapSendsEnterThenStayEachStepThenExit) {
    auto* zone = Zone("zone", {0, 0, 0});
    auto* ball = Ball("ball", {10, 0, 0});
    Watch(&zone->gameObject());
    Watch(&ball->gameObject());
    Step();
    EXPECT_TRUE(j.lines.empty());

    // The first stay comes in the same step as the enter, so one step gives both sides two lines.
    ball->transform().set_position({0.5f, 0, 0});
    Step();
    EXPECT_EQ(j.lines, (Lines{"zone:Enter:ball", "ball:Enter:zone", "zone:Stay:ball", "ball:Stay:zone"}));
    j.Clear();
    // The journal is not cleared between these two steps, so it must show exactly one stay per
    // side for each of them.
    Step();
    Step();
    EXPECT_EQ(j.lines, (Lines{"zone:Stay:ball", "ball:Stay:zone", "zone:Stay:ball", "ball:Stay:zone"}));
    j.Clear();

    ball->transform().set_position({10, 0, 0});
    // The step that sees the ball gone sends the exit and no stay. The step after it must be
    // silent, with the pair dropped from the count.
    Step();
    EXPECT_EQ(j.lines, (Lines{"zone:Exit:ball", "ball:Exit:zone"}));
    j.Clear();
    Step();
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(physics().triggerPairCount(), 0u);
}

TEST_F(PhysicsTest, ChildColliderAlsoTellsItsBodyObject) {
    auto* zone = Zone("zone", {0, 0, 0});
    auto* worker = w().CreateGameObject("worker");
    worker->AddComponent<Rigidbody>()->isKinematic = true;
    auto* hand = w().CreateGameObject("hand", &worker->transform());
    auto* cap = hand->AddComponent<CapsuleCollider>();
    // The capsule's own object has no body; it finds the one on its parent, which is why the
    // parent is told as well.
    EXPECT_EQ(cap->attachedRigidbody(), worker->GetComponent<Rigidbody>());
    Watch(worker);
    Watch(hand);
    Watch(&zone->gameObject());
    Step();
    // The zone hears of the contact once, under the name of the collider's object. On the other
    // side the collider's object is told before the body's object, and all enters still come
    // before the first stay.
    EXPECT_EQ(j.lines, (Lines{"zone:Enter:hand", "hand:Enter:zone", "worker:Enter:zone", "zone:Stay:hand",
                              "hand:Stay:zone", "worker:Stay:zone"}));
}

// Hiding a visitor (or the zone) ends the overlap without an exit; showing it again inside
// the zone starts a new one with an enter.
TEST_F(PhysicsTest, DisableDeactivateDestroySendNoExitAndReturnSendsEnter) {
    enum Action { DisableCollider, DeactivateObject, DeactivateParent, DestroyObject, DisableZone };
    for (Action action : {DisableCollider, DeactivateObject, DeactivateParent, DestroyObject, DisableZone}) {
        SCOPED_TRACE(action);
        j.Clear();
        auto* holder = w().CreateGameObject("holder");
        auto* zone = Zone("zone", {0, 0, 0});
        auto* ball = Ball("ball", {0, 0, 0});
        // The parent link lets DeactivateParent reach the ball through the holder, and lets
        // destroying the holder at the end of the round take the ball along.
        ball->transform().SetParent(&holder->transform());
        Watch(&zone->gameObject());
        Watch(&ball->gameObject());
        Step();
        // Four lines are an enter and a stay for both watched sides. Without this overlap the
        // silence checked below would prove nothing.
        ASSERT_EQ(j.lines.size(), 4u);
        j.Clear();

        switch (action) {
            case DisableCollider:
                ball->set_enabled(false);
                break;
            case DeactivateObject:
                ball->gameObject().SetActive(false);
                break;
            case DeactivateParent:
                holder->SetActive(false);
                break;
            case DestroyObject:
                w().Destroy(&ball->gameObject());
                break;
            case DisableZone:
                zone->set_enabled(false);
                break;
        }
        // Two steps are run so that an exit would be caught whether it came at once or one step
        // late.
        Step();
        Step();
        // The message is evaluated only when the expectation fails, and then there is a line for
        // front() to return.
        EXPECT_TRUE(j.lines.empty()) << j.lines.front();
        EXPECT_EQ(physics().triggerPairCount(), 0u);

        // A destroyed ball cannot be brought back and its pointer must not be used again, so that
        // round ends here.
        if (action != DestroyObject) {
            switch (action) {
                case DisableCollider:
                    ball->set_enabled(true);
                    break;
                case DeactivateObject:
                    ball->gameObject().SetActive(true);
                    break;
                case DeactivateParent:
                    holder->SetActive(true);
                    break;
                case DisableZone:
                    zone->set_enabled(true);
                    break;
                default:
                    break;
            }
            Step();
            EXPECT_EQ(j.lines,
                      (Lines{"zone:Enter:ball", "ball:Enter:zone", "zone:Stay:ball", "ball:Stay:zone"}));
        }
        // The ball goes with its holder, so both must be gone before the next round builds objects
        // with the same names in the same place.
        w().Destroy(holder);
        w().Destroy(&zone->gameObject());
        Step();
    }
}

TEST_F(PhysicsTest, DisabledComponentsAndInactiveObjectsGetNoCallbacks) {
    auto* zone = Zone("zone", {0, 0, 0});
    auto* ball = Ball("ball", {0, 0, 0});
    // This disables the watching component and not the collider: the pair still forms, and the
    // ball's side is still told.
    Watch(&zone->gameObject())->set_enabled(false);
    Watch(&ball->gameObject());
    Step();
    EXPECT_EQ(j.lines, (Lines{"ball:Enter:zone", "ball:Stay:zone"}));
}

// Within a step: every exit, then every enter, then every stay, each by (trigger id, other id).
TEST_F(PhysicsTest, CallbackOrderAcrossPairsIsExitsEntersStaysSortedById) {
    auto* zoneA = Zone("A", {0, 0, 0});
    auto* zoneB = Zone("B", {0, 0, 0});
    auto* late = Ball("late", {20, 0, 0});  // lower id than "early": created first
    auto* early = Ball("early", {0, 0, 0});
    auto* leaver = Ball("leaver", {0, 0, 0});
    // The expected order rests on ids rising with creation, so that is asserted before any line is
    // compared.
    ASSERT_LT(zoneA->GetInstanceID(), zoneB->GetInstanceID());
    ASSERT_LT(late->GetInstanceID(), early->GetInstanceID());
    // Watching B before A keeps the order of registration opposite to the id order, so lines
    // sorted by registration would fail.
    Watch(&zoneB->gameObject());
    Watch(&zoneA->gameObject());
    Step();
    EXPECT_EQ(j.lines, (Lines{"A:Enter:early", "A:Enter:leaver", "B:Enter:early", "B:Enter:leaver",
                              "A:Stay:early", "A:Stay:leaver", "B:Stay:early", "B:Stay:leaver"}));
    j.Clear();

    // The two balls swap places within one step, which puts exits, enters and stays in the same
    // journal. The stays of "late" must come before those of "early" although its pair is newer,
    // because its id is lower.
    leaver->transform().set_position({20, 0, 0});
    late->transform().set_position({0, 0, 0});
    Step();
    EXPECT_EQ(j.lines, (Lines{"A:Exit:leaver", "B:Exit:leaver", "A:Enter:late", "B:Enter:late", "A:Stay:late",
                              "A:Stay:early", "B:Stay:late", "B:Stay:early"}));
}

TEST_F(PhysicsTest, PairNeedsABodyOnOneSideAndTheLayerMatrix) {
    // The zone gets a layer of its own so that ignoring it against Default cuts off just this
    // pair.
    constexpr int kZoneLayer = 12;
    struct Case {
        const char* name;
        bool visitorBody;
        bool zoneBody;
        bool visitorTrigger;
        bool ignoreLayers;
        bool expectPair;
    };
    const Case cases[] = {
        {"no body on either side", false, false, false, false, false},
        {"visitor body", true, false, false, false, true},
        {"zone body, static visitor", false, true, false, false, true},
        {"two triggers, one body", true, false, true, false, true},
        {"layers ignored", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World fresh;  // each case in its own world, so the matrix starts open
        Physics& ph = fresh.System<Physics>();
        auto* zone = fresh.CreateGameObject("zone");
        zone->layer = kZoneLayer;
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        // A kinematic body meets the rule that one side needs a body, yet gravity does not pull it
        // out of the overlap.
        if (c.zoneBody) zone->AddComponent<Rigidbody>()->isKinematic = true;
        auto* visitor = fresh.CreateGameObject("visitor");
        visitor->AddComponent<SphereCollider>()->isTrigger = c.visitorTrigger;
        if (c.visitorBody) visitor->AddComponent<Rigidbody>()->isKinematic = true;
        if (c.ignoreLayers) ph.IgnoreLayerCollision(kZoneLayer, LayerMask::Default);
        // The watcher sits in the fresh world but writes to the fixture's journal, so that is
        // cleared before the step.
        Watch(zone);
        j.Clear();
        // The case's world is stepped directly, as its objects do not live in w().
        fresh.Step(0.02);
        EXPECT_EQ(ph.triggerPairCount(), c.expectPair ? 1u : 0u);
        EXPECT_EQ(!j.lines.empty(), c.expectPair);
    }
}

TEST_F(PhysicsTest, ResizedBoxStartsAnOverlap) {
    auto* zone = Zone("zone", {0, 0, 0}, {1, 1, 1});
    Ball("ball", {3, 0, 0});
    Watch(&zone->gameObject());
    Step();
    EXPECT_TRUE(j.lines.empty());
    // No transform changes here, so the new size alone must make the zone search again. Its face
    // moves from x = 0.5 to x = 3, where the ball's centre lies.
    zone->size = {6, 1, 1};
    Step();
    EXPECT_EQ(j.lines, (Lines{"zone:Enter:ball", "zone:Stay:ball"}));
}

TEST_F(PhysicsTest, LargeZoneAndManyVisitorsMatchEveryPair) {
    // One zone spanning many grid cells plus small zones: the grid must find each pair once.
    Zone("field", {0, 0, 0}, {60, 2, 60});
    for (int i = 0; i < 40; ++i) {
        // x runs from -35 to 43. The steps i = 3 to 32 give -29 to 29, within the field's half
        // width of 30, and the balls at -31 and 31 are a full unit outside its faces.
        float x = -35.0f + 2.0f * static_cast<float>(i);  // odd x: 30 balls lie inside the field
        Ball("b" + std::to_string(i), {x, 0, x * 0.5f});
    }
    for (int k = 0; k < 5; ++k) {
        float x = -29.0f + 8.0f * static_cast<float>(k);  // each small zone touches one ball
        // The box reaches from x - 0.3 to x + 0.7, so it holds the ball at x, while the next ball
        // at x + 2 is 1.3 away from its face.
        Zone("small" + std::to_string(k), {x + 0.2f, 0, x * 0.5f}, {1, 1, 1});
    }
    Step();
    // The small zones also lie inside the field, but a zone overlapping a zone adds nothing to
    // this count.
    EXPECT_EQ(physics().triggerPairCount(), 30u + 5u);
}

// Pairs kept from step to step (only moved colliders search again) must match a full search.
TEST_F(PhysicsTest, PairsKeptAcrossStepsMatchAFullSearch) {
    Watch(&Zone("field", {0, 0, 0}, {30, 2, 30})->gameObject());
    std::vector<Transform*> walkers;
    for (int k = 0; k < 6; ++k)
        Watch(&Zone("pen" + std::to_string(k), {-12.0f + 5 * k, 0, 3}, {3, 2, 3})->gameObject());
    for (int i = 0; i < 30; ++i) {
        auto* b = Ball("b" + std::to_string(i), {-18.0f + 1.3f * i, 0, 3.0f - 0.2f * (i % 5)});
        // Ten of the thirty balls walk. The others stand still, so their pairs have to last
        // without a new search.
        if (i % 3 == 0) walkers.push_back(&b->transform());
    }
    int moves = 0;
    for (int step = 0; step < 40; ++step) {
        for (Transform* t : walkers)
            t->set_position(t->position() + Vector3(0.45f, 0, step % 7 == 0 ? 0.3f : 0));
        // This step works from the kept pairs. The second one below searches everything again with
        // nothing moved in between, so both must agree.
        Step();
        for (const auto& line : j.lines)
            if (line.find(":Enter:") != std::string::npos || line.find(":Exit:") != std::string::npos)
                ++moves;
        size_t kept = physics().triggerPairCount();
        j.Clear();
        // The flag alternates with the step, so no call repeats the setting of the one before it.
        physics().IgnoreLayerCollision(30, 31, step % 2 == 0);  // forces a full search, changes nothing
        Step();
        ASSERT_EQ(physics().triggerPairCount(), kept) << "step " << step;
        // An equal count would not notice one pair replaced by another, but that would show as an
        // exit and an enter. Only stays may appear.
        for (const auto& line : j.lines) ASSERT_NE(line.find(":Stay:"), std::string::npos) << line;
        j.Clear();
    }
    EXPECT_GT(moves, 20);  // the walkers did cross zone borders
}

// The grid keeps unmoved colliders in place between steps and moves only the ones that changed
// cells; whatever comes, goes, moves or swaps slots, the pairs match a direct overlap test.
TEST_F(PhysicsTest, GridKeptBetweenStepsMatchesADirectOverlapTest) {
    std::vector<BoxCollider*> zones;
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z)
            zones.push_back(Zone("z" + std::to_string(x) + std::to_string(z),
                                 {-9.3f + 5.1f * x, 0, -8.7f + 5.3f * z}, {3, 2, 3}));
    std::vector<SphereCollider*> balls;
    for (int i = 0; i < 12; ++i) balls.push_back(Ball("b" + std::to_string(i), {-11.0f + 1.9f * i, 0, -10.0f + 0.7f * i}));
    // The lists are captured by reference, so the count follows the zone that is erased and the
    // one that is added at step 50.
    auto expected = [&] {
        size_t n = 0;
        for (BoxCollider* zc : zones) {
            if (!zc->isActiveAndEnabled()) continue;
            Vector3 c = zc->transform().position(), h = zc->size * 0.5f;
            for (SphereCollider* b : balls) {
                if (!b->isActiveAndEnabled()) continue;
                Vector3 p = b->transform().position();
                // Each axis gives the distance from the ball's centre to the box, or 0 within its
                // extent. With a half size of 1.5 and centres 1.8 apart in x, dx is 0.3. Rotation
                // and scale are left out, as this test sets neither.
                float dx = std::max(0.0f, std::fabs(p.x - c.x) - h.x);
                float dy = std::max(0.0f, std::fabs(p.y - c.y) - h.y);
                float dz = std::max(0.0f, std::fabs(p.z - c.z) - h.z);
                // Squared distances are compared, and a ball that just touches the box counts as
                // overlapping.
                if (dx * dx + dy * dy + dz * dz <= b->radius * b->radius) ++n;
            }
        }
        return n;
    };
    size_t peak = 0;
    for (int step = 0; step < 120; ++step) {
        for (size_t i = 0; i < balls.size(); ++i) {
            if (i % 4 == 3) continue;  // some stand still all along
            // The heading turns by 0.05 a step, so over 120 steps a moving ball walks nearly a
            // full loop, about 12 units in radius along x and 9 along z. The offset by i sends the
            // balls different ways.
            float a = 0.05f * step + 0.9f * static_cast<float>(i);
            balls[i]->transform().set_position(
                balls[i]->transform().position() + Vector3(0.61f * std::cos(a), 0, 0.47f * std::sin(a)));
        }
        // A zone disabled at step 3 is enabled again at step 6, where step - 3 gives the same
        // index. No zone is off at step 50, so erasing one there cannot shift an index between the
        // two halves.
        if (step % 7 == 3) zones[static_cast<size_t>(step) % zones.size()]->set_enabled(false);
        if (step % 7 == 6) zones[static_cast<size_t>(step - 3) % zones.size()]->set_enabled(true);
        // Balls work alike with a gap of four steps: ball 5 is hidden at step 5 and comes back at
        // step 9.
        if (step % 11 == 5) balls[static_cast<size_t>(step) % balls.size()]->gameObject().SetActive(false);
        if (step % 11 == 9) balls[static_cast<size_t>(step - 4) % balls.size()]->gameObject().SetActive(true);
        if (step == 50) {
            w().Destroy(&zones[5]->gameObject());
            // The destroyed zone must leave the list before expected() runs, which reads every
            // zone in it.
            zones.erase(zones.begin() + 5);
            zones.push_back(Zone("late", {0.4f, 0, 0.3f}, {7, 2, 7}));
        }
        Step();
        ASSERT_EQ(physics().triggerPairCount(), expected()) << "step " << step;
        peak = std::max(peak, physics().triggerPairCount());
    }
    // The counts would also match if nothing ever met, so some step must have had at least four
    // pairs.
    EXPECT_GE(peak, 4u);
}
