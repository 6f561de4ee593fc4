// A tappable world object takes at most one tap a second, and with its condition only from the HUD.
#include <gtest/gtest.h>

#include "core/OnMouseClickInteraction.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace {

class OnMouseClickInteractionTest : public testing_support::TestWorld {
  protected:
    // Builds a trigger box with the tap component and one listener of each kind, so a test can
    // count plain calls and calls that carry the parameter. The frame at the end runs before any
    // tap is sent.
    void SetUp() override {
        TestWorld::SetUp();
        engine::GameObject* go = w().CreateGameObject("Target");
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        tap = go->AddComponent<OnMouseClickInteraction>();
        tap->eventParameter = 7;
        tap->onTapCall.Add([this] { ++plain; });
        tap->onTapCallV.Add([this](int v) { seen = v; ++withValue; });
        Frames(1);
    }
    void Tap() { engine::Physics::current().TapPath("Target"); }
    OnMouseClickInteraction* tap = nullptr;
    int plain = 0, withValue = 0, seen = 0;
};

TEST_F(OnMouseClickInteractionTest, OneTapASecond) {
    Tap();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(withValue, 1);
    EXPECT_EQ(seen, 7);
    Seconds(0.5);
    Tap();
    EXPECT_EQ(plain, 1);
    // By now 0.5 + 0.55 = 1.05 seconds have passed since the accepted tap. The ignored tap at 0.5
    // must not restart the wait, or only 0.55 seconds would count and this one would fail.
    Seconds(0.55);
    Tap();
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(withValue, 2);
}

TEST_F(OnMouseClickInteractionTest, WithItsConditionItWaitsForTheHudUnlessTold) {
    tap->CheckCondition = true;  // no window manager here: no HUD
    Tap();
    EXPECT_EQ(plain, 0);
    // Waits out the one-second limit, so that the next tap depends on the condition alone, whether
    // or not the refused tap started a wait.
    Seconds(1.1);
    tap->missGameScreenCheck = true;
    Tap();
    EXPECT_EQ(plain, 1);
}

}  // namespace
