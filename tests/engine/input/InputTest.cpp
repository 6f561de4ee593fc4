/*
 * Checks that input fed from outside becomes visible only at the start of a frame and then stays
 * fixed until the next one. Tests feed a stick, touches or the primary button, run one or more
 * frames, and read the result through the input system or a joystick component. Edges such as a
 * press, a release or an ended touch last a single frame, so the number of frames run between feed
 * and check matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class InputTest : public testing_support::TestWorld {
  protected:
    Input& in() { return w().System<Input>(); }
};

// Reads the input in Update and after it, to see that a mid-frame feed changes nothing.
class Reader : public Component {
  public:
    std::vector<float> seen;
    void Update() override {
        seen.push_back(Input::Get().GetAxis("Horizontal"));
        Input::Get().SetStick({-1, 0});  // fed mid-frame: for the next frame
        seen.push_back(Input::Get().GetAxis("Horizontal"));
    }
};

TEST_F(InputTest, JoystickAxesAreSampledAtFrameStartAndReadZeroWhileHidden) {
    in().SetStick({0.6f, 0.8f});
    Frames(1);
    EXPECT_FLOAT_EQ(in().GetAxis("Horizontal"), 0.6f);  // no joystick: the fed stick
    // Length 5 is scaled back to 1, giving (0.6, 0.8) again. Vertical therefore stays at 0.8 in
    // both checks below, where an unclamped stick would read 4.
    in().SetStick({3, 4});
    EXPECT_FLOAT_EQ(in().GetAxis("Vertical"), 0.8f);  // not before the next frame
    Frames(1);
    EXPECT_FLOAT_EQ(in().GetAxis("Vertical"), 0.8f);  // clamped to length 1

    GameObject* stick = w().CreateGameObject("Joystick");
    GameObject* bg = w().CreateGameObject("Background", &stick->transform());
    // Starts hidden, so that finding it active later shows the joystick turned it on.
    bg->SetActive(false);
    auto* joy = stick->AddComponent<Joystick>();
    joy->background = bg;
    Frames(2);
    EXPECT_FLOAT_EQ(joy->Horizontal(), 0.6f);
    EXPECT_TRUE(bg->activeSelf());  // a finger is down
    stick->SetActive(false);
    // No frame runs after the deactivation: the zeros apply at once, even though the stick is
    // still being fed.
    EXPECT_EQ(joy->Horizontal(), 0.0f);
    EXPECT_EQ(joy->Vertical(), 0.0f);
    EXPECT_EQ(in().GetAxis("Horizontal"), 0.0f);
    stick->SetActive(true);
    in().ReleaseStick();
    Frames(2);
    EXPECT_EQ(joy->Direction(), Vector2());
    EXPECT_FALSE(bg->activeSelf());

    EXPECT_EQ(in().GetAxis("Jump"), 0.0f);
    EXPECT_TRUE(Logged("no axis named 'Jump'"));

    auto* reader = w().CreateGameObject("Reader")->AddComponent<Reader>();
    in().SetStick({0.5f, 0});
    Frames(1);
    // Both reads give 0.5, because the -1 fed between them waits for the next frame.
    EXPECT_EQ(reader->seen, (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(InputTest, TouchesGetPhasesAndDeltasFrameToFrame) {
    in().SetTouches({{0, {100, 100}}, {1, {300, 300}}});
    Frames(1);
    ASSERT_EQ(in().touchCount(), 2);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);
    // Both touches are new, so there is no earlier finger distance to compare with.
    EXPECT_EQ(in().pinchDelta(), 0.0f);
    in().SetTouches({{0, {110, 90}}, {1, {300, 300}}});
    Frames(1);
    Touch t0 = in().GetTouch(0), t1 = in().GetTouch(1);
    EXPECT_EQ(t0.phase, TouchPhase::Moved);
    EXPECT_EQ(t0.deltaPosition, Vector2(10, -10));
    EXPECT_NEAR(t0.deltaTime, 1 / 60.0f, 1e-6f);
    EXPECT_EQ(t1.phase, TouchPhase::Stationary);
    // The finger distance grows from about 282.84 to 283.20, a positive delta of about 0.35.
    EXPECT_NEAR(in().pinchDelta(),
                Vector2::Distance({110, 90}, {300, 300}) - Vector2::Distance({100, 100}, {300, 300}), 1e-3f);
    in().SetTouches({{1, {300, 300}}});
    Frames(1);
    ASSERT_EQ(in().touchCount(), 2);  // the lifted finger is seen once more, ended
    // The finger still down comes first, so the ended one moves from index 0 to index 1.
    EXPECT_EQ(in().GetTouch(1).fingerId, 0);
    EXPECT_EQ(in().GetTouch(1).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(in().touchCount(), 1);
    // An index out of range logs and still returns a touch, whose finger id reads 0.
    EXPECT_EQ(in().GetTouch(5).fingerId, 0);
    EXPECT_TRUE(Logged("touch 5 out of range"));
}

TEST_F(InputTest, PrimaryButtonPressedThisFrameAndHeld) {
    in().SetPrimaryButton(true, {5, 6});
    Frames(1);
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
    EXPECT_EQ(in().mousePosition(), Vector2(5, 6));
    Frames(1);
    EXPECT_FALSE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
    in().SetPrimaryButton(false, {5, 6});
    Frames(1);
    EXPECT_TRUE(in().GetMouseButtonUp(0));
    EXPECT_FALSE(in().GetMouseButton(0));
    // Both edges must be reported in the one following frame, or a click shorter than a frame
    // would be lost.
    in().Click({1, 1});  // down and up between two frames
    Frames(1);
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButtonUp(0));
    Frames(1);
    EXPECT_FALSE(in().GetMouseButtonDown(0));
}

}  // namespace
