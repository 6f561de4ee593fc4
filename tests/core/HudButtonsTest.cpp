/*
 * Drives the HUD through its buttons and public methods and checks the active window, the visible
 * widgets, the player's tool and the sounds played. Windows are opened through the UI manager,
 * whose active state changes at once, while a closing window's object stays active until its
 * animation ends. Tests that need an open HUD call OpenHud first; the last one leaves it closed to
 * see it open by itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/ProfileWindow.h"
#include "core/CoinCollecterMission.h"
#include "core/MissionManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "goals/AchievementWindow.h"
#include "tests/core/HudWorld.h"

namespace {

using Assets::Brimvale::Scripts::UI::ProfileWindow;
using hud_test::GameWindow;
using hud_test::HudWorld;
using State = GameWindow::playerStateForCrops;

class HudButtonsTest : public HudWorld {
  protected:
    // The count covers the whole test so far, so callers keep an earlier value and compare against
    // it.
    size_t Sounds() { return Audio("PlayOneShot").size(); }
    // The day's missions: completed ones, not yet claimed, and others.
    void Missions(int completed, int claimed, int open) {
        using Assets::Brimvale::Scripts::Missions::Mission;
        auto* manager = w().CreateGameObject("MissionManager")->AddComponent<MissionManager>();
        std::vector<std::shared_ptr<Mission>> set;
        // The flags go by position: completed and unclaimed first, then claimed, then open.
        // Missions(3, 1, 1) makes 0 to 2 completed, 3 completed and claimed, and 4 neither.
        for (int i = 0; i < completed + claimed + open; ++i) {
            auto m = std::make_shared<CoinCollecterMission>();
            m->isCompleted = i < completed + claimed;
            m->isClaimed = i >= completed && i < completed + claimed;
            set.push_back(m);
        }
        manager->missions->CopyMissions(std::move(set), false);
    }
};

TEST_F(HudButtonsTest, BeforeTheTutorialEndsTheMissionBadgeStaysAndTheProfileButtonIsDead) {
    Missions(3, 1, 1);
    OpenHud();
    EXPECT_FALSE(Shown("MissionBtn/MissionBadge"));
    const size_t sounds = Sounds();
    // The press itself succeeds, so the button is found and can be pressed; what shows it as dead
    // is that no window changes and no sound is added.
    EXPECT_TRUE(engine::ui::press("GameWindow/Popup/ProfileBtn"));
    EXPECT_FALSE(ui().CheckScreenActiveState<ProfileWindow>());
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>());
    EXPECT_EQ(Sounds(), sounds);

    save->set_tutorialCompleted(1);
    // The HUD is opened again before the badge is checked, since the tutorial flag changed while
    // it was already open.
    ui().OpenWindow<GameWindow>();
    EXPECT_TRUE(Shown("MissionBtn/MissionBadge"));
    // Three of the five missions count: the claimed one and the open one are left out.
    EXPECT_EQ(Find("MissionBadge/Count")->GetComponent<engine::Text>()->text, "3");
    EXPECT_TRUE(engine::ui::press("GameWindow/Popup/ProfileBtn"));
    EXPECT_TRUE(ui().CheckScreenActiveState<ProfileWindow>());
    EXPECT_EQ(Sounds(), sounds + 1);
}

TEST_F(HudButtonsTest, TheAchievementButtonClosesTheHudWithItsAnimationAndOpensAchievements) {
    OpenHud();
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_TRUE(engine::ui::press("GameWindow/Popup/AchievementBtn"));
    EXPECT_TRUE(ui().CheckScreenActiveState<AchievementWindow>());
    EXPECT_FALSE(ui().CheckScreenActiveState<GameWindow>());
    // Shrinking, still on screen with the joystick, for the close animation's 0.3 s.
    Seconds(0.15);
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_LT(hud->m_Popup->localScale().x, 1.0f);
    EXPECT_TRUE(joystick->activeSelf());
    // Brings the total to 0.4 s, past the 0.3 s animation, so the HUD object and the joystick must
    // both be off by now.
    Seconds(0.25);
    EXPECT_FALSE(hud->gameObject().activeSelf());
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_TRUE(ui().GetWindow<AchievementWindow>()->gameObject().activeSelf());
}

TEST_F(HudButtonsTest, ShowResetsTheCropStateAndEachActionPicksItsToolAndAnimationValue) {
    // Leaves a crop state and a tool behind, so that opening the window has something to reset.
    hud->HarvestBtnClick();
    ui().OpenWindow<GameWindow>();
    EXPECT_EQ(hud->playerCropStatus, State::none);
    EXPECT_EQ(Tools(), "000");
    EXPECT_FLOAT_EQ(AnimationValue(), 0.0f);

    // The rows run on one HUD with no reset between them, so each also checks that the tool of the
    // row before is put away. Tools() gives one digit per tool: seeding "100", watering "010",
    // harvesting "001". Picking up and none share value 0 and "000", and only the state tells them
    // apart.
    struct Case {
        void (GameWindow::*action)();
        State state;
        float value;
        const char* tools;
    } cases[] = {
        {&GameWindow::SeedBtnClick, State::seeding, 0.5f, "100"},
        {&GameWindow::WaterBtnClick, State::watering, 0.75f, "010"},
        {&GameWindow::HarvestBtnClick, State::harvesting, 1.0f, "001"},
        {&GameWindow::PickBtnClick, State::pickup, 0.0f, "000"},
        {&GameWindow::NoneStatus, State::none, 0.0f, "000"},
    };
    GameWindow* window = hud;
    for (const Case& c : cases) {
        (window->*c.action)();
        EXPECT_EQ(hud->playerCropStatus, c.state);
        EXPECT_FLOAT_EQ(AnimationValue(), c.value);
        EXPECT_EQ(Tools(), c.tools);
    }
}

TEST_F(HudButtonsTest, EagleTimerFillsByRemainingTimeAndShowsTheGivenText) {
    hud->ShowEagleIcon();
    // With 300 left of 600 the bar fills to 300 / 600 = 0.5. The text is shown as passed in.
    hud->UpdateEagleTimer(600, 300, "05:00");
    EXPECT_TRUE(Shown("GameWindow/Popup/EagleIcon"));
    EXPECT_FLOAT_EQ(Find("EagleIcon/EagleTimerFillBar")->GetComponent<engine::Image>()->fillAmount(), 0.5f);
    EXPECT_EQ(Find("EagleIcon/EagleRemainingTime")->GetComponent<engine::Text>()->text, "05:00");
    hud->DisableEagleIcon();
    EXPECT_FALSE(Shown("GameWindow/Popup/EagleIcon"));
}

}  // namespace

namespace {

// Skips OpenHud because the HUD must open by itself: not in the two frames before inGame is set,
// then in the next frame after it. Once another window takes over, two more frames with inGame
// still true must not bring the HUD back.
TEST_F(HudButtonsTest, TheHudOpensOnceWhenPlayBegins) {
    Frames(2);
    EXPECT_FALSE(ui().CheckScreenActiveState<GameWindow>());
    hub->inGame = true;
    Frames(1);
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>());
    ui().OpenWindow<AchievementWindow>();
    Frames(2);
    EXPECT_FALSE(ui().CheckScreenActiveState<GameWindow>());
}

}  // namespace
