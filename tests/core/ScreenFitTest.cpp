// The one screen rule: height / width below 1.5 matches height, else width.
#include <gtest/gtest.h>

#include "core/ScreenFit.h"
#include "engine/GameObject.h"
#include "engine/ui/Screen.h"
#include "tests/support/TestWorld.h"

namespace {

class ScreenFitTest : public testing_support::TestWorld {};

TEST_F(ScreenFitTest, BelowOnePointFiveMatchesHeightElseWidth) {
    struct Case {
        int w, h;
        float match;
    };
    // Height over width gives 1.78, 1.33, 1.5, 1.4985 and 0.56. The third row sits on the limit
    // and counts as width; one more pixel of width in the fourth tips it to height.
    const Case cases[] = {
        {1080, 1920, 0}, {1536, 2048, 1}, {1000, 1500, 0}, {1001, 1500, 1}, {1920, 1080, 1}};
    auto* scaler = w().CreateGameObject("Canvas")->AddComponent<engine::CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_FLOAT_EQ(screenfit::MatchFor(c.w, c.h), c.match);
        // FitCanvases is given no size, so the resolution must be set first.
        engine::Screen::Get().SetResolution(c.w, c.h);
        screenfit::FitCanvases({scaler});
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match);
    }
}

}  // namespace
