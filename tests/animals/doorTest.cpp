/*
 * Moves an animal into and out of a trigger gate and reads the outcome from the yaw of its two
 * leaves. The gate looks at the animal's state both on entering and on leaving, so a test sets the
 * state before the move it is meant to affect. With isPlayer set, the gate also closes behind a
 * herded animal and empties the herd its carrier brings.
 */
#include <gtest/gtest.h>

#include "animals/HerdBehavior.h"
#include "animals/door.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "farm/playerHerdControl.h"
#include "tests/support/TestWorld.h"

namespace {

class GateTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::GameObject* go = w().CreateGameObject("PenGate");
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        gate = go->AddComponent<door>();
        left = w().CreateGameObject("left", &go->transform());
        right = w().CreateGameObject("right", &go->transform());
        gate->doorTransformsLeft = {left};
        gate->doorTransformsRight = {right};
        engine::GameObject* camel = w().CreateGameObject("camel");
        // Starts the animal 10 units away from the gate, so that the first Enter is a real
        // crossing.
        camel->transform().set_position({0, 0, 10});
        camel->AddComponent<engine::BoxCollider>();
        camel->AddComponent<engine::Rigidbody>()->isKinematic = true;
        animal = camel->AddComponent<HerdBehavior>();
        Frames(2);
    }
    // Setting the position alone reports no contact; the frames that follow let the gate notice
    // the overlap.
    void Enter() {
        animal->transform().set_position({0, 0, 0});
        Frames(2);
    }
    void Leave() {
        animal->transform().set_position({0, 0, 10});
        Frames(2);
    }
    float Yaw(engine::GameObject* leaf) const { return leaf->transform().localEulerAngles().y; }
    bool Open() const { return std::abs(Yaw(left) - 90) < 0.01f; }

    door* gate = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    HerdBehavior* animal = nullptr;
};

TEST_F(GateTest, PenGateOpensOnlyForAnAnimalGoingToMilking) {
    animal->currentState = HerdState::herding;
    Enter();
    EXPECT_FALSE(Open()) << "a herded animal does not open a pen gate";
    Leave();

    animal->currentState = HerdState::milking;
    Enter();
    EXPECT_TRUE(Open());
    // Angles read back between 0 and 360, so a leaf turned to -90 reports 270.
    EXPECT_NEAR(right->transform().localEulerAngles().y, 270, 0.01f);  // -90
    Leave();
    EXPECT_FALSE(Open());
}

TEST_F(GateTest, AnAnimalLeavingWhileHerdedLeavesThePlayerGateOpenOnlyOnThePlayerSide) {
    animal->currentState = HerdState::milking;
    Enter();
    ASSERT_TRUE(Open());
    animal->currentState = HerdState::herding;
    Leave();
    EXPECT_TRUE(Open()) << "leaving while herding leaves the gate as it was";

    // The leaves still stand at 90 from the step above, so the new result on this side is that
    // Leave closes them.
    gate->isPlayer = true;
    Enter();
    EXPECT_TRUE(Open());
    Leave();
    EXPECT_FALSE(Open());
}

TEST_F(GateTest, ThePlayerSideLetsTheCarriersHerdGo) {
    gate->isPlayer = true;
    auto* herd = w().CreateGameObject("Herd", &animal->transform())->AddComponent<playerHerdControl>();
    herd->herds.emplace_back(animal);
    Enter();
    EXPECT_TRUE(herd->herds.empty());
    EXPECT_TRUE(Open());
}

}  // namespace
