// The pet eagle's flight: out to the player, following and circling by how long the stick has
// been held or left, and home to its perch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/FarmLayout.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "tests/support/TestWorld.h"
#include "trade/EaglePetControllerV3.h"

namespace {

using engine::Vector3;

// The eagle starts as a child of a perch at the origin, with the player about 20 units away. The
// player object gets no movement component, so the stick only tells the eagle whether the player
// counts as moving; the player itself stays put.
class EaglePetTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The stick state lives in a shared Input object that outlasts a test, so it is cleared
        // here and again in TearDown.
        engine::Input::Get().ReleaseStick();
        perch = w().CreateGameObject("Perch");
        perch->transform().set_position({0, 0, 0});
        bird = w().CreateGameObject("Eagle", &perch->transform());
        pet = bird->AddComponent<EaglePetControllerV3>();
        pet->perchLocalPosition = {0, 2, 0};
        // Static, so the controller file is loaded once and shared by all the tests of this
        // fixture.
        static const std::shared_ptr<engine::AnimatorController> controller =
            engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "Eagle.json").string());
        animator = bird->AddComponent<engine::Animator>(controller);
        pet->eagleAnimator = animator;
        player = w().CreateGameObject("Player");
        player->transform().set_position({20, 0, 5});
        vfx = w().CreateGameObject("EagleVfx", &player->transform());
        vfx->SetActive(false);
        pet->joystick = w().CreateGameObject("Stick")->AddComponent<engine::Joystick>();
        pet->player = &player->transform();
        pet->eaglePerch = &perch->transform();
        pet->playerVfx = vfx;
    }
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        TestWorld::TearDown();
    }
    void Hold(float x, float y) { engine::Input::Get().SetStick({x, y}); }
    Vector3 Eagle() const { return bird->transform().position(); }
    std::string Playing() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    // Steps frames until the eagle leaves state (at most a minute); false when it never does.
    bool FlyWhile(EagleState state) {
        for (int i = 0; i < 60 * 60 && pet->state() == state; ++i) Frames(1);
        return pet->state() != state;
    }

    engine::GameObject* perch = nullptr;
    engine::GameObject* bird = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* vfx = nullptr;
    EaglePetControllerV3* pet = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(EaglePetTest, SentOutToAStandingPlayerItCirclesFromItsOwnSideOfThePlayer) {
    // The eagle takes its seat during the first frame, not when the component is added, so each
    // flight begins with one.
    Frames(1);
    ASSERT_EQ(pet->state(), EagleState::IdleOnPerch);
    EXPECT_EQ(Eagle(), (Vector3{0, 2, 0})) << "seated on the perch";
    pet->ActivateEagle();
    EXPECT_TRUE(vfx->activeSelf());
    EXPECT_EQ(pet->state(), EagleState::FlyingToPlayer);
    Frames(20);
    EXPECT_TRUE(Playing() == "TakeOff" || Playing() == "Flap") << Playing();
    const Vector3 target = player->transform().position() + Vector3::up() * pet->followHeight;
    float nearest = Vector3::Distance(Eagle(), target);
    // Makes sure the arrival is still ahead; otherwise the distance limits below would not measure
    // the moment of arrival.
    ASSERT_GT(nearest, pet->orbitRadius + 6) << "still on its way";
    ASSERT_TRUE(FlyWhile(EagleState::FlyingToPlayer));
    EXPECT_LE(Vector3::Distance(Eagle(), target), pet->orbitRadius + 6) << "arrives within the orbit radius + 6";
    // Arrival is noticed only once a frame, so the eagle may already be a little inside the limit;
    // one unit is allowed for that frame's flight.
    EXPECT_GT(Vector3::Distance(Eagle(), target), pet->orbitRadius + 5) << "and no nearer than one frame's flight";
    ASSERT_EQ(pet->state(), EagleState::Orbiting) << "the player stands";
    const Vector3 from = Eagle() - player->transform().position();
    // Circling begins at the eagle's own bearing from the player plus 30 degrees, which avoids a
    // jump to the far side. An offset along (-20, -5), the perch's side, is about -166 degrees and
    // gives a start of about -136.
    EXPECT_NEAR(pet->orbitAngleDeg(), std::atan2(from.z, from.x) * engine::Mathf::Rad2Deg + 30, 1e-3);

    // Circling: the eagle settles on the orbit around the player, above it.
    Seconds(6);
    const Vector3 off = Eagle() - player->transform().position();
    EXPECT_NEAR(std::hypot(off.x, off.z), pet->orbitRadius, 0.6f);
    // The height swings by the bob amplitude around orbitHeight, so the tolerance has to include
    // it.
    EXPECT_NEAR(off.y, pet->orbitHeight, pet->bobAmplitude + 0.3f);
}

TEST_F(EaglePetTest, FollowingAndCirclingSwitchByHowLongTheStickIsHeldOrLeft) {
    Frames(1);
    // Held before the eagle is sent, so that the player already counts as moving when it arrives.
    Hold(1, 0);
    pet->ActivateEagle();
    ASSERT_TRUE(FlyWhile(EagleState::FlyingToPlayer));
    ASSERT_EQ(pet->state(), EagleState::Following) << "a moving player at arrival is followed";
    Seconds(4);
    const engine::Transform& p = player->transform();
    // Since the player neither moves nor turns here, this spot is fixed and four seconds are
    // enough for the eagle to settle on it.
    const Vector3 behind = p.position() - p.forward() * pet->followDistance + Vector3::up() * pet->followHeight;
    EXPECT_LT(Vector3::Distance(Eagle(), behind), 0.3f) << "it keeps behind and above the player";

    // Within the dead zone (0.15) the player counts as standing.
    Hold(0.1f, 0);
    Seconds(1.9);
    EXPECT_EQ(pet->state(), EagleState::Following) << "idle 1.9 s";
    // The waits add up: 1.9 s and then 2.1 s without a real push bracket the switch to circling at
    // about 2 s.
    Seconds(0.2);
    EXPECT_EQ(pet->state(), EagleState::Orbiting) << "idle 2.1 s";
    // 0.2 is just above the dead zone. The waits of 0.4 s and then 0.6 s bracket the switch back
    // to following at about half a second.
    Hold(0, 0.2f);
    Seconds(0.4);
    EXPECT_EQ(pet->state(), EagleState::Orbiting) << "moving 0.4 s";
    Seconds(0.2);
    EXPECT_EQ(pet->state(), EagleState::Following) << "moving 0.6 s";
    // A short stop does not start the orbit, the idle time starts over with the next stop.
    engine::Input::Get().ReleaseStick();
    Seconds(1.5);
    Hold(1, 0);
    // Too short to matter as a move, but it must clear the idle time. Without that, 1.5 + 1.5 = 3
    // s of idling would already have started the orbit; with it, the second stop needs 1.5 + 0.6 =
    // 2.1 s.
    Seconds(0.2);
    engine::Input::Get().ReleaseStick();
    Seconds(1.5);
    EXPECT_EQ(pet->state(), EagleState::Following);
    Seconds(0.6);
    EXPECT_EQ(pet->state(), EagleState::Orbiting);
}

TEST_F(EaglePetTest, CalledBackOnTheWayOutItTurnsHomeLandsOnceAndSits) {
    Frames(1);
    pet->ActivateEagle();
    Seconds(0.5);
    ASSERT_EQ(pet->state(), EagleState::FlyingToPlayer);
    // The eagle must be more than 2 from its seat, or the landing could start at once and its
    // distance would prove nothing.
    ASSERT_GT(Vector3::Distance(Eagle(), {0, 2, 0}), 2.0f);
    pet->DeactivateEagle();
    EXPECT_EQ(pet->state(), EagleState::FlyingToPerch);
    EXPECT_FALSE(vfx->activeSelf());
    EXPECT_TRUE(pet->isEagleActive()) << "still out until it sits";

    bool landingSeen = false, landedNearer = true;
    int landings = 0;
    std::string before = Playing();
    for (int i = 0; i < 60 * 30 && pet->state() == EagleState::FlyingToPerch; ++i) {
        Frames(1);
        const std::string now = Playing();
        // Counts changes into Land rather than frames spent in it, so a landing that restarts
        // would be counted twice. The position is read after the frame, hence the extra 0.2.
        if (now == "Land" && before != "Land") {
            ++landings;
            landingSeen = true;
            landedNearer = Vector3::Distance(Eagle(), {0, 2, 0}) <= 2.0f + 0.2f;
        }
        before = now;
    }
    ASSERT_EQ(pet->state(), EagleState::IdleOnPerch);
    // landedNearer starts out true and would also hold if no landing was ever played, so this
    // check has to go with it.
    EXPECT_TRUE(landingSeen);
    EXPECT_TRUE(landedNearer) << "the landing starts within 2 of the perch";
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(pet->isEagleActive());
    // The local position means the seat only if the eagle is a child of the perch again, so both
    // are checked.
    EXPECT_EQ(bird->transform().parent(), &perch->transform());
    EXPECT_EQ(bird->transform().localPosition(), pet->perchLocalPosition);
    Frames(30);
    EXPECT_EQ(Playing(), "Perched");
    // Perched, it looks around every 5 s.
    Seconds(5);
    EXPECT_EQ(Playing(), "LookAround");
}

TEST_F(EaglePetTest, SentOutAgainOnItsWayHomeItStillLandsWithTheGlowShown) {
    Frames(1);
    pet->ActivateEagle();
    ASSERT_TRUE(FlyWhile(EagleState::FlyingToPlayer));
    pet->DeactivateEagle();
    Frames(5);
    // Sending it out during the flight home switches the glow back on but leaves the state alone,
    // so the eagle ends up seated with the glow still showing.
    pet->ActivateEagle();
    EXPECT_TRUE(vfx->activeSelf());
    EXPECT_EQ(pet->state(), EagleState::FlyingToPerch) << "the flight home goes on";
    ASSERT_TRUE(FlyWhile(EagleState::FlyingToPerch));
    EXPECT_EQ(pet->state(), EagleState::IdleOnPerch);
    EXPECT_TRUE(vfx->activeSelf());
}

TEST_F(EaglePetTest, WithoutAPlayerOrAPerchItDoesNothingAndWithoutAnAnimatorItStillFlies) {
    // Each round rebuilds the world, because the reference has to be gone before the first frame,
    // when the component starts and disables itself.
    for (int missing = 0; missing < 2; ++missing) {
        SCOPED_TRACE(missing == 0 ? "no player" : "no perch");
        TearDown();
        SetUp();
        if (missing == 0)
            pet->player = nullptr;
        else
            pet->eaglePerch = nullptr;
        // Away from the seat at (0, 2, 0), so that taking the seat would show as a change.
        bird->transform().set_localPosition({1, 1, 1});
        Frames(1);
        EXPECT_FALSE(pet->enabled());
        // A direct call still reaches a disabled component, so ActivateEagle itself must leave the
        // state and the glow untouched.
        pet->ActivateEagle();
        Seconds(2);
        EXPECT_EQ(pet->state(), EagleState::IdleOnPerch);
        EXPECT_FALSE(vfx->activeSelf());
        EXPECT_EQ(bird->transform().localPosition(), (Vector3{1, 1, 1})) << "not even seated";
    }

    TearDown();
    SetUp();
    // Only the states are checked from here on: both flights must finish without any animation to
    // drive them.
    pet->eagleAnimator = nullptr;
    Frames(1);
    pet->ActivateEagle();
    ASSERT_TRUE(FlyWhile(EagleState::FlyingToPlayer));
    pet->DeactivateEagle();
    ASSERT_TRUE(FlyWhile(EagleState::FlyingToPerch));
    EXPECT_EQ(pet->state(), EagleState::IdleOnPerch);
}

}  // namespace
