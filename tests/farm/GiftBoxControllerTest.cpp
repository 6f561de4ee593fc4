/*
 * Moves the player in and out of the gift box's zone and checks the state, height and scale the
 * box goes through. Enter and Leave each run one fixed step after the move, so the zone has
 * noticed the player before a test looks at the state. Height is measured from the controller's
 * ground position: 0 is at rest and a negative value is sunk. The set-up requires the box to start
 * hidden.
 */
#include <gtest/gtest.h>

#include "farm/GiftBoxController.h"
#include "tests/farm/ZoneTestWorld.h"

namespace {

using State = GiftBoxController::GiftBoxState;

class GiftBoxControllerTest : public farm_test::ZoneTestWorld {
  protected:
    void SetUp() override {
        ZoneTestWorld::SetUp();
        gift = engine::FindObjectOfType<GiftBoxController>();
        ASSERT_NE(gift, nullptr);
        box = gift->giftBox.get();
        ground = gift->groundPosition;
        ASSERT_FALSE(box->gameObject().activeSelf());
    }
    void Enter() {
        PutPlayer(gift->transform().position());
        OneFixedStep();
    }
    void Leave() {
        PutPlayer(kAway);
        OneFixedStep();
    }
    float Height() const { return box->position().y - ground.y; }

    GiftBoxController* gift = nullptr;
    engine::Transform* box = nullptr;
    engine::Vector3 ground;
};

TEST_F(GiftBoxControllerTest, SpawnsIdlesAndSinksBackReversingAtOnceFromWhereItWas) {
    Enter();
    EXPECT_EQ(gift->currentState, State::Spawning);
    EXPECT_TRUE(box->gameObject().activeSelf());
    Seconds(0.4);
    const float risen = Height();
    EXPECT_GT(risen, 0.3f);
    Leave();
    EXPECT_EQ(gift->currentState, State::Retreating);
    EXPECT_NEAR(Height(), risen, 0.1f);  // sinks from where it had got to, not from the ground
    Seconds(0.9);
    EXPECT_EQ(gift->currentState, State::Hidden);
    EXPECT_FALSE(box->gameObject().activeSelf());

    Enter();
    Seconds(1.4);
    EXPECT_EQ(gift->currentState, State::Idle);
    EXPECT_NEAR(Height(), 0, 0.01f);
    Seconds(1);
    EXPECT_GT(box->localScale().x, 1.01f);  // breathing
}

TEST_F(GiftBoxControllerTest, ReenteringDuringTheRetreatRestartsFromTheGround) {
    Enter();
    Seconds(1.4);
    Leave();
    Seconds(0.65);  // past the in-back ease's first lift
    ASSERT_EQ(gift->currentState, State::Retreating);
    // The box is now below the ground, so a spawn that went on from here would fail the height
    // check after Enter.
    ASSERT_LT(Height(), -0.05f);
    Enter();
    EXPECT_EQ(gift->currentState, State::Spawning);
    EXPECT_NEAR(Height(), 0, 0.05f);
    EXPECT_NEAR(box->localScale().x, 1, 0.05f);
}

TEST_F(GiftBoxControllerTest, WithTheSwitchHiddenTheBoxNeverShowsAndAnOutBoxStaysOut) {
    gift->activeObject->SetActive(false);
    Enter();
    Seconds(1);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(gift->currentState, State::Hidden);
    Leave();

    gift->activeObject->SetActive(true);
    Enter();
    Seconds(1.4);
    // The switch goes off before the player leaves, so the leaving starts no retreat and the box
    // remains idle.
    gift->activeObject->SetActive(false);
    Leave();
    Seconds(1);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(gift->currentState, State::Idle);
}

}  // namespace
