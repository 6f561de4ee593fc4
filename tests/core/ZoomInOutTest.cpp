/*
 * Feeds simulated touches to the input, one set a frame, and checks the field of view that the
 * zoom component leaves on the camera. A pinch is a series of finger positions followed by a
 * release, so each one starts from a clean state while the camera keeps its value between them.
 */
#include <gtest/gtest.h>

#include "core/ZoomInOut.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {

class ZoomInOutTest : public testing_support::TestWorld {
protected:
    engine::Camera* cam = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        engine::GameObject* go = w().CreateGameObject("Main Camera");
        go->tag = "MainCamera";
        cam = go->AddComponent<engine::Camera>();
        cam->fieldOfView = 30;
        go->AddComponent<ZoomInOut>();
        Frames(1);
    }
    // Two fingers around x = 540, each moving its own step (pixels a frame) outwards.
    void Pinch(int frames, float step0, float step1) {
        for (int i = 0; i <= frames; ++i) {
            float a = 400 - step0 * static_cast<float>(i);
            float b = 680 + step1 * static_cast<float>(i);
            engine::Input::Get().SetTouches({{0, {a, 900}}, {1, {b, 900}}});
            Frames(1);
        }
        // With the fingers lifted for two frames, the next pinch does not take the jump back to
        // its start positions for a movement.
        engine::Input::Get().SetTouches({});
        Frames(2);
    }
};

TEST_F(ZoomInOutTest, SpreadingZoomsInClosingZoomsOutWithinTwentyToForty) {
    Pinch(6, 10, 10);  // the first frame only puts the fingers down
    // Six moving frames at 50 degrees a second and 60 frames a second take off 5, from 30 to 25.
    EXPECT_NEAR(cam->fieldOfView, 30.0f - 6 * 50.0f / 60.0f, 1e-3);
    Pinch(6, -10, -10);
    EXPECT_NEAR(cam->fieldOfView, 30.0f, 1e-3);
    // At the same rate 60 frames would take off 50, so the result can only be the lower limit.
    Pinch(60, 10, 10);
    EXPECT_EQ(cam->fieldOfView, 20.0f);
    Pinch(40, -3, -3);
    EXPECT_EQ(cam->fieldOfView, 40.0f);
}

TEST_F(ZoomInOutTest, AFingerSlowerThanTheMinimumSpeedOrAThirdFingerStopsTheZoom) {
    Pinch(10, 10, 0.05f);  // 3 pixels a second
    EXPECT_EQ(cam->fieldOfView, 30.0f);
    for (int i = 0; i < 5; ++i) {
        float d = 10.0f * static_cast<float>(i);
        // Fingers 0 and 1 spread 10 pixels a frame as in the zooming pinch, so only the third
        // touch can hold the zoom back.
        engine::Input::Get().SetTouches({{0, {400 - d, 900}}, {1, {680 + d, 900}}, {2, {100, 100 + d}}});
        Frames(1);
    }
    EXPECT_EQ(cam->fieldOfView, 30.0f);
}

}  // namespace
