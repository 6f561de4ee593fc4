/*
 * Checks a ring of four slices that fill while a player stands in them: how a position maps to a
 * slice, how filling pauses, resumes and completes, and how a gate can hold it back. Each test
 * builds a ring whose events are written to a text log, then moves a tagged player around it or
 * starts slices directly, and lets game time pass. Slices are numbered from 1 in calls and events,
 * while the completion flags are indexed from 0. A slice takes 2 seconds to fill, which the
 * waiting times are chosen around.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "farm/RadialSliceFiller.h"
#include "tests/support/TestWorld.h"

namespace {

// A gate the ring finds by name; it counts how often it was asked.
class TestGate : public engine::Component {
public:
    bool open = false;
    int asked = 0;
    // The ring asks by this name, so the answer is registered on waking. Each question is counted,
    // which lets a test measure how often the ring polls.
    void Awake() override {
        RegisterBool("CanStartFilling", [this] {
            ++asked;
            return open;
        });
    }
};

// A component that answers no named bool at all.
class SilentGate : public engine::Component {};

class RadialSliceFillerTest : public testing_support::TestWorld {
protected:
    // The ring at the origin, built inactive so its settings are in place when it wakes.
    RadialSliceFiller* MakeRing(const std::string& gate = "TestGate", float offset = 0) {
        // Event handlers are also added before activation, so nothing raised on waking can be
        // missed. A gate name other than the two known ones adds no component, which is how the
        // missing-gate case is made.
        engine::GameObject* go = w().CreateGameObject("Ring");
        go->SetActive(false);
        go->AddComponent<engine::SphereCollider>();
        // The parameter hides the member of the same name, hence this->.
        if (gate == "TestGate") this->gate = go->AddComponent<TestGate>();
        if (gate == "SilentGate") go->AddComponent<SilentGate>();
        ring = go->AddComponent<RadialSliceFiller>();
        ring->gateComponentName = gate;
        ring->sliceRotationOffset = offset;
        ring->onSliceFillStarted.Add([this](int s) { log.push_back("started" + std::to_string(s)); });
        ring->onSliceFilled.Add([this](int s) { log.push_back("filled" + std::to_string(s)); });
        ring->onAllSlicesFilled.Add([this] { log.push_back("all"); });
        ring->onReset.Add([this] { log.push_back("reset"); });
        go->SetActive(true);
        return ring;
    }
    // The player: a tagged body with a small sphere, far outside the ring.
    void MakePlayer() {
        player = w().CreateGameObject("Player");
        player->tag = "Player";
        auto* body = player->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        // Kinematic and without gravity, so the player moves only when a test places it.
        body->isKinematic = true;
        player->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        player->transform().set_position({0, 0, 20});
        Frames(2);
    }
    // Stands at a bearing (degrees from +z towards +x) and distance from the ring's centre.
    void StandAt(float bearing, float distance = 1) {
        // Sine goes to x and cosine to z, so bearing 0 is (0, 0, 1) and bearing 90 is (1, 0, 0).
        const float a = bearing * engine::Mathf::Deg2Rad;
        player->transform().set_position({distance * std::sin(a), 0, distance * std::cos(a)});
        Frames(2);
    }
    void Leave() {
        player->transform().set_position({0, 0, 20});
        Frames(2);
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    RadialSliceFiller* ring = nullptr;
    TestGate* gate = nullptr;
    engine::GameObject* player = nullptr;
    std::vector<std::string> log;
};

// A slice spans 90 degrees and owns its starting edge: 90 exactly is slice 2, while (1, 0.001)
// lies at about 89.9 and is still slice 1. With offset 10, bearing 5 becomes -5, wraps to 355 and
// falls in slice 4.
TEST_F(RadialSliceFillerTest, SlicesCountClockwiseFromWorldForwardWhateverTheRingsTurn) {
    MakeRing();
    struct Case {
        const char* what;
        float offset, x, z;
        int slice;
    } cases[] = {
        {"north", 0, 0, 1, 1},
        {"east", 0, 1, 0, 2},
        {"south", 0, 0, -1, 3},
        {"west", 0, -1, 0, 4},
        {"exactly 90 degrees starts slice 2", 0, 1, 0, 2},
        {"just short of 90 degrees", 0, 1, 0.001f, 1},
        {"offset 10, bearing 5 wraps to the last slice", 10, std::sin(5 * engine::Mathf::Deg2Rad),
         std::cos(5 * engine::Mathf::Deg2Rad), 4},
        {"at the centre", 0, 0.001f, 0.002f, 1},
        {"just off the centre", 0, 0.0, -0.004f, 3},
    };
    for (const Case& c : cases) {
        ring->sliceRotationOffset = c.offset;
        // The height of 7 must have no effect; just x and z decide the slice.
        EXPECT_EQ(ring->GetSliceIndex({c.x, 7, c.z}), c.slice) << c.what;
    }
    ring->sliceRotationOffset = 0;
    ring->transform().set_rotation(engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(ring->GetSliceIndex({1, 0, 0}), 2) << "turning the ring's object changes nothing";
    // Seen from the new centre (5, 0, 5), the point (5, 0, 3) lies at z -2, a bearing of 180 and
    // so slice 3.
    ring->transform().set_position({5, 0, 5});
    EXPECT_EQ(ring->GetSliceIndex({5, 0, 3}), 3) << "bearings are taken from the ring's centre";
}

TEST_F(RadialSliceFillerTest, LeavingPausesASliceWhichResumesWhereItStopped) {
    MakeRing("");
    MakePlayer();
    StandAt(0);
    EXPECT_TRUE(ring->IsFilling(1)) << "no gate lets the player straight in";
    // 1.2 of 2 seconds gives the progress of 0.6 checked below, with some tolerance for whole
    // frames.
    Seconds(1.2);
    Leave();
    EXPECT_FALSE(ring->IsFilling(1));
    EXPECT_NEAR(ring->Progress(1), 0.6f, 0.03f);
    Seconds(1);
    EXPECT_NEAR(ring->Progress(1), 0.6f, 0.03f) << "a paused slice keeps its progress";

    // Bearing 10 is another spot in slice 1, so the fill goes on from 0.6.
    StandAt(10);
    EXPECT_EQ(Count("started1"), 2) << "resuming raises the start again";
    // 0.7 s is short of the remaining 0.8 s and the further 0.15 s goes past it. A fill that
    // restarted from zero would still be running.
    Seconds(0.7);
    EXPECT_FALSE(ring->_completed[0]);
    Seconds(0.15);
    EXPECT_TRUE(ring->_completed[0]) << "the remaining 0.8 s fill it";
    EXPECT_EQ(Count("filled1"), 1);
}

TEST_F(RadialSliceFillerTest, ExitsReportedInsideAndQuickRestartsAreIgnored) {
    MakeRing("");
    MakePlayer();
    StandAt(0);
    ASSERT_TRUE(ring->IsFilling(1));
    // Physics reporting a leave while the player stands well inside.
    ring->OnTriggerExit(*player->GetComponent<engine::SphereCollider>());
    EXPECT_TRUE(ring->IsFilling(1)) << "an exit within 0.95 of the radius is ignored";

    // Into slice 2 a tenth of a second after the start in slice 1: too soon for a second start.
    Seconds(0.05);
    StandAt(90);
    EXPECT_FALSE(ring->IsFilling(2));
    EXPECT_TRUE(ring->IsFilling(1)) << "moving inside pauses nothing by default";
    // Back and forth once the interval has passed starts slice 2.
    Seconds(0.2);
    StandAt(0);
    Seconds(0.2);
    StandAt(90);
    EXPECT_TRUE(ring->IsFilling(2));
}

TEST_F(RadialSliceFillerTest, AllFilledComesOncePerCycleRightAfterTheLastSlice) {
    MakeRing("");
    ring->autoResetWhenAllFilled = true;
    for (int cycle = 0; cycle < 2; ++cycle) {
        log.clear();
        // Direct calls need no player, and four in a row succeed, so the minimum interval between
        // starts does not apply to them.
        for (int s = 1; s <= 4; ++s) ring->StartSliceFill(s);
        ring->StartSliceFill(9);  // limited to slice 4, already filling
        // Just past the 2 s fill but before the automatic reset, so the expected log ends with
        // "all" and has no "reset" yet.
        Seconds(2.03);
        const std::vector<std::string> expected = {"started1", "started2", "started3", "started4", "filled1",
                                                   "filled2",  "filled3",  "filled4",  "all"};
        EXPECT_EQ(log, expected) << "cycle " << cycle;
        Seconds(0.1);
        EXPECT_EQ(Count("reset"), 1) << "the automatic reset follows";
        // The flags must be cleared, or the second cycle could not fill the same slices again.
        EXPECT_FALSE(ring->_completed[3]);
    }
    ring->StartSliceFillSilent(2);
    log.clear();
    Seconds(2.1);
    EXPECT_TRUE(ring->_completed[1]);
    EXPECT_TRUE(log.empty()) << "a silent fill raises nothing";
}

// Follows the gate through its states: waiting, passed, closed again by a reset, and abandoned
// when the player leaves.
TEST_F(RadialSliceFillerTest, AClosedGateIsPolledAndOnceOpenLetsEverySliceThrough) {
    MakeRing();
    MakePlayer();
    StandAt(180);
    EXPECT_FALSE(ring->IsFilling(3));
    EXPECT_TRUE(ring->GateWaiting());
    const int first = gate->asked;
    Seconds(1);
    EXPECT_NEAR(gate->asked - first, 10, 2) << "asked every 0.1 s of game time";
    gate->open = true;
    // Longer than one polling interval, so at least one question falls after the gate has opened.
    Seconds(0.15);
    EXPECT_TRUE(ring->IsFilling(3)) << "the slice the player stands in starts";
    EXPECT_TRUE(ring->GatePassed());

    gate->open = false;
    // Lets the minimum interval between starts run out, so the closed gate is the one thing that
    // could refuse slice 4.
    Seconds(0.2);
    StandAt(270);
    EXPECT_TRUE(ring->IsFilling(4)) << "past the gate, later slices start where it would refuse";

    ring->ResetSystem(false);
    EXPECT_FALSE(ring->GatePassed());
    Seconds(0.2);
    StandAt(0);
    EXPECT_FALSE(ring->IsFilling(1)) << "a reset closes the gate again";
    ASSERT_TRUE(ring->GateWaiting());
    Leave();
    EXPECT_FALSE(ring->GateWaiting()) << "leaving the ring stops the wait";
    // Open for several polling intervals with nobody inside: a wait that had survived the leave
    // would start slice 1 here.
    gate->open = true;
    Seconds(0.5);
    EXPECT_FALSE(ring->IsFilling(1));
}

TEST_F(RadialSliceFillerTest, AMissingGateComponentOrMethodLetsEveryStartThrough) {
    for (const char* name : {"NoSuchComponent", "SilentGate"}) {
        // Replacing the world destroys the previous ring and player, so both must be made again
        // before their pointers are used.
        world = std::make_unique<engine::World>();
        MakeRing(name);
        MakePlayer();
        StandAt(90);
        EXPECT_TRUE(ring->IsFilling(2)) << name;
    }
}

TEST_F(RadialSliceFillerTest, OnlyPlayersCount) {
    MakeRing("");
    MakePlayer();
    // Renamed while still far outside, so the ring first meets it under the new tag. With no gate
    // in place, the tag alone can refuse the start.
    player->tag = "Helper";
    StandAt(0);
    EXPECT_FALSE(ring->IsFilling(1));
}

}  // namespace
