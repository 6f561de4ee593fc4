/*
 * Steps simulated time through one splash animation: the title starts at y 345 and ends at -159,
 * and the farm text ends at x 0.
 */
#include <gtest/gtest.h>

#include "core/SplashScreenAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

class SplashScreenAnimationTest : public testing_support::TestWorld {};

TEST_F(SplashScreenAnimationTest, TheTitleDropsFromAboveToItsPlaceInHalfASecond) {
    auto* splash = w().CreateGameObject("Splash")->AddComponent<SplashScreenAnimation>();
    engine::GameObject* title = w().CreateGameObject("TitleImage");
    engine::GameObject* farm = w().CreateGameObject("FarmTextImage");
    farm->transform().set_position({12, 3, 0});
    splash->TillwhistleCombinedTextImage = title;
    splash->FarmTextImage = farm;
    ASSERT_TRUE(splash->CallMethod("PlaySplashAnimation"));
    EXPECT_EQ(title->transform().position().y, 345.0f);
    // This step and the next add up to 0.55 s, just past the half second, so end values can be
    // compared.
    Seconds(0.25);
    EXPECT_GT(title->transform().position().y, 200.0f);  // in-elastic: the fall comes late
    Seconds(0.3);
    EXPECT_FLOAT_EQ(title->transform().position().y, -159.0f);
    EXPECT_EQ(farm->transform().position().x, 0.0f);
}

}  // namespace
