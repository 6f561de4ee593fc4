/*
 * Runs the camera pan that shows a newly unlocked object, with cameras, target and infinity sign
 * made by the test. The coroutine swaps the game camera for the pan camera, hides the joystick and
 * the sign, travels to the target, holds, returns to the player and puts everything back. The
 * checks follow that timeline step by step.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/trade/AreaTestWorld.h"
#include "trade/UpgradeManager.h"

namespace {

class CameraPanTest : public trade_test::AreaTestWorld {
  protected:
    void SetUp() override {
        AreaTestWorld::SetUp();
        upgrades = hub->upgradeManager.get();
        ASSERT_NE(upgrades, nullptr);
        engine::GameObject* panObject = w().CreateGameObject("PanCamera");
        pan = panObject->AddComponent<engine::Camera>();
        // The pan camera starts switched off, so finding it active later proves that the pan
        // turned it on.
        panObject->SetActive(false);
        game = w().CreateGameObject("GameCamera")->AddComponent<engine::Camera>();
        // A value set by hand, so that the pan camera's matching field of view shows it was copied
        // from here.
        game->fieldOfView = 33;
        upgrades->paningCamTransform = &panObject->transform();
        upgrades->panCameraRef = pan;
        upgrades->gameCameraRef = game;
        infinity = w().CreateGameObject("Infinity");
        upgrades->infinitySign = infinity;
        target = w().CreateGameObject("Target");
        target->transform().set_position({20, 0, 10});
        // Well away from the target, so the check for the target and the one for the player cannot
        // both hold at one position.
        PutPlayer({0, 0, -20});
    }
    UpgradeManager* upgrades = nullptr;
    engine::Camera* pan = nullptr;
    engine::Camera* game = nullptr;
    engine::GameObject* infinity = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(CameraPanTest, PansToTheTargetHoldsTwoSecondsAndComesBackToThePlayer) {
    upgrades->StartRoutine(upgrades->viewNewUnlock(&target->transform(), false));
    Frames(1);
    EXPECT_TRUE(pan->gameObject().activeSelf());
    EXPECT_FALSE(game->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(pan->fieldOfView, 33);
    EXPECT_FALSE(infinity->activeSelf());
    EXPECT_FALSE(hub->joyStick->activeSelf()) << "the player stands still during the pan";
    Seconds(0.4);  // 5 lerp units a second: there after 0.2 s
    EXPECT_LT((pan->transform().position() - target->transform().position()).magnitude(), 0.01f);
    // About 1.9 s in, still within the hold that began at 0.2 s and lasts two seconds.
    Seconds(1.5);
    EXPECT_LT((pan->transform().position() - target->transform().position()).magnitude(), 0.01f) << "holding";
    // At about 2.5 s the hold and the 0.2 s way back are both over.
    Seconds(0.6);
    EXPECT_LT((pan->transform().position() - player->transform().position()).magnitude(), 0.5f);
    Frames(2);
    EXPECT_TRUE(game->gameObject().activeSelf());
    EXPECT_FALSE(pan->gameObject().activeSelf());
    EXPECT_TRUE(infinity->activeSelf()) << "restored as it was";
    EXPECT_TRUE(hub->joyStick->activeSelf());
}

TEST_F(CameraPanTest, NoTargetEndsAtOnce) {
    // Even with no target the coroutine must leave the cameras and the sign as they were, or the
    // game would stay on the pan camera.
    upgrades->StartRoutine(upgrades->viewNewUnlock(nullptr, false));
    Frames(2);
    EXPECT_TRUE(game->gameObject().activeSelf());
    EXPECT_FALSE(pan->gameObject().activeSelf());
    EXPECT_TRUE(infinity->activeSelf());
}

}  // namespace
