/*
 * Follows the tutorial title card through opening, closing, reopening and a HUD change.
 * ToggleTitle starts timed animation, so the tests step the clock and sample scale, height and
 * sprites between its stages. The waits are cumulative, and changing a duration in the HUD means
 * recalculating them.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "goals/AchievementWindow.h"
#include "tests/core/HudWorld.h"

namespace {

using hud_test::GameWindow;
using hud_test::HudWorld;

class HudTitleCardTest : public HudWorld {
  protected:
    engine::Transform* card = nullptr;
    engine::Transform* rest = nullptr;
    engine::Transform* point = nullptr;

    void SetUp() override {
        HudWorld::SetUp();
        OpenHud();
        card = &hud->taskSystemBg->transform();
        rest = hud->dummyTitlePos.get();
        point = &w().CreateGameObject("ShowMePoint")->transform();
    }
    // Reads the title's own flag, which stays set while a parent is hidden.
    bool TitleShown() { return hud->titleObject->activeSelf(); }
    float Scale() const { return card->localScale().x; }
    float Lift() const { return card->position().y - rest->position().y; }  // 0 at rest
    // Joins both sprite ids so one comparison catches a card and tick that are out of step.
    std::string Look() const { return hud->taskSystemBg->spriteId + "+" + hud->tickImage->spriteId; }
};

TEST_F(HudTitleCardTest, PopsInByScaleThenRisesToItsRestingPlace) {
    hud->ToggleTitle(point, "Collect eggs", true);
    EXPECT_TRUE(TitleShown());
    EXPECT_EQ(Look(), "title_card+tick_pending");
    EXPECT_EQ(hud->tutorialPanPoint.get(), point);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FLOAT_EQ(Lift(), -250.0f);
    Seconds(0.25);
    EXPECT_GT(Scale(), 0.5f);  // out-back: well on the way at half time
    // Still 250 below its resting place: the rise must wait until the pop-in is over.
    EXPECT_FLOAT_EQ(Lift(), -250.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(Lift(), 0.0f, 1e-3);
}

TEST_F(HudTitleCardTest, ACloseShowsTheDoneLookShrinksASecondLaterAndHidesASecondAfterThat) {
    hud->ToggleTitle(point, "Collect eggs", true);
    // Pop-in and rise together are finished by about 1.05 seconds, so the close starts from a
    // resting card.
    Seconds(1.1);
    hud->ToggleTitle(nullptr, "", false);
    EXPECT_EQ(Look(), "title_card_done+tick_done");
    // Measured from the close: full size at 0.95 s, shrunk but still active at 1.55 s, inactive by
    // 2.05 s.
    Seconds(0.95);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(TitleShown());
    Seconds(0.5);
    EXPECT_FALSE(TitleShown());
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>());
    EXPECT_EQ(hud->tutorialPanPoint.get(), point);
}

TEST_F(HudTitleCardTest, ANewTitleWithinTheHideDelayKeepsTheCardAndRestartsItsPopIn) {
    hud->ToggleTitle(point, "Collect eggs", true);
    Seconds(1.1);
    hud->ToggleTitle(nullptr, "", false);
    Seconds(1.2);  // shrinking
    hud->ToggleTitle(nullptr, "Drop Dates In Machine", true);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FLOAT_EQ(Lift(), -250.0f);
    EXPECT_EQ(Look(), "title_card+tick_pending");
    EXPECT_EQ(hud->tutorialPanPoint.get(), point);  // no point given: kept
    // Runs past the first close's hide time of about 2 seconds; a hide left pending would make the
    // new title vanish.
    Seconds(3);
    EXPECT_TRUE(TitleShown());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_NEAR(Lift(), 0.0f, 1e-3);
}

TEST_F(HudTitleCardTest, TheHideRoutineStopsWithTheHud) {
    hud->ToggleTitle(point, "Collect eggs", true);
    Seconds(1.1);
    hud->ToggleTitle(nullptr, "", false);
    ui().OpenWindow<AchievementWindow>();
    // Longer than the hide delay, so a routine that survived the window change would have hidden
    // the title by now. The second wait shows that it does not resume with the HUD.
    Seconds(3);
    ui().OpenWindow<GameWindow>();
    Seconds(3);
    EXPECT_TRUE(TitleShown());
}

}  // namespace
