/*
 * Checks how an experience award becomes saved progress, a delayed level-up reward and updated HUD
 * texts and bars. Tests set the saved level and experience through the XpTest fixture and send
 * awards through hub->GivePlayerXP. The hub holds the current requirement in xpRquired, apart from
 * the save, so a test that changes the progress during play may have to set that field as well.
 * Results are read from Save(), from the recorded payments and from the hub's widgets. Rewards and
 * bar tweens need time to pass, while saved progress changes within the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ClaimRewardWindow.h"
#include "core/LevelUpWindow.h"
#include "core/UIAnimationWindow.h"
#include "core/XPAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/XpTestWorld.h"
#include "trade/ChickenUpgradeWindow.h"

using xp_test::XpTest;

namespace {

TEST_F(XpTest, AwardsAddExperienceOrLevelUpOnceKeepingTheCarryOver) {
    struct Case {
        // The saved experience before the award, and the award itself.
        int xp, award;
        // Expected state afterwards; pulses counts only those caused by this award.
        int level, xpAfter, required, pulses;
    };
    // Level 0 needs 100, level 1 needs 150.
    const Case cases[] = {
        {90, 5, 0, 95, 100, 0},    // below the requirement: plain gain, no pulse
        {90, 30, 1, 20, 150, 0},   // level-up, carry-over 20, next row's requirement
        {0, 350, 1, 250, 150, 3},  // one level-up whatever the carry-over; a pulse per whole 100
        {0, 100, 1, 0, 150, 1},    // exactly the requirement levels up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved " << c.xp << " award " << c.award);
        Play();
        SetProgress(0, c.xp);
        // SetProgress changes the save under a running hub, so the requirement is brought back to
        // the level 0 row before the award is compared with it.
        hub->xpRquired = hub->calculateXpRequired(0);
        // Taken as a baseline so that pulses from other cases do not count.
        const int pulses = Pulses();
        hub->GivePlayerXP(c.award, true);
        EXPECT_EQ(Save().level(), c.level);
        EXPECT_EQ(Save().xp(), c.xpAfter);
        EXPECT_EQ(hub->xpRquired, c.required);
        EXPECT_EQ(Pulses() - pulses, c.pulses);
    }
}

TEST_F(XpTest, ACarryOverAtTheNewRequirementLevelsUpAgainOnTheNextAwardOfOne) {
    Play();
    hub->GivePlayerXP(350, true);  // level 1, experience 250, requirement 150
    ASSERT_EQ(Save().level(), 1);
    // 250 + 1 - 150 leaves 101, below the 200 of level 2. One award gives at most one level, so
    // the surplus stays in the save until another award arrives.
    hub->GivePlayerXP(1, true);
    EXPECT_EQ(Save().level(), 2);
    EXPECT_EQ(Save().xp(), 101);
    EXPECT_EQ(hub->xpRquired, 200);
}

TEST_F(XpTest, TheRewardWaitsASecondAndThenForAFreeHud) {
    using namespace Assets::Brimvale::Scripts::UI;
    Play();
    AddTutorial();
    UIManager& ui = *shell.uiManager;
    LevelUpWindow* levelUp = ui.GetWindow<LevelUpWindow>();
    ASSERT_NE(levelUp, nullptr);
    hub->GivePlayerXP(30, true);  // 0 + 30 < 100: no level-up
    // 30 + 90 = 120 passes the 100 of level 0 and starts the one second wait.
    hub->GivePlayerXP(90, true);  // level 1
    const double levelledAt = w().time();
    Watch(0.95);
    EXPECT_TRUE(payments.empty()) << "not before 1 s";
    // Opened before the second is over, so the reward finds the HUD busy when it first becomes
    // due. Each later blocker is likewise put in place before time moves on, which leaves no free
    // frame between two of them.
    ui.OpenWindow<ClaimRewardWindow>();
    Watch(1);
    EXPECT_TRUE(payments.empty()) << "waits while the reward popup is open";
    ui.OpenWindow<ChickenUpgradeWindow>();
    Watch(0.5);
    EXPECT_TRUE(payments.empty()) << "waits while the chicken upgrade popup is open";
    // Switched on before the HUD is reopened; with the HUD back, the camera is the only thing left
    // holding the reward.
    RevealCamera(true);
    ui.OpenWindow<GameWindow>();
    Watch(0.5);
    EXPECT_TRUE(payments.empty()) << "waits while the tutorial's reveal camera is on";
    RevealCamera(false);
    ui.CloseAllOpenWindows();
    Watch(0.5);
    EXPECT_TRUE(payments.empty()) << "waits while the HUD is not the opened window";
    EXPECT_FALSE(levelUp->gameObject().activeSelf());
    ui.OpenWindow<GameWindow>();
    // A single frame is enough once the HUD is free, so the wait is checked frame by frame and
    // does not start over.
    Watch(1.0 / 60);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_GE(payments[0].time - levelledAt, 1.0);
    EXPECT_EQ(payments[0].level, 1);
    EXPECT_TRUE(levelUp->gameObject().activeSelf()) << "the level-up window shows with the reward";
    EXPECT_TRUE(ui.CheckScreenActiveState<GameWindow>()) << "over the HUD, which stays the opened window";
    Watch(3);
    EXPECT_EQ(payments.size(), 1u) << "one payment per level-up";
}

TEST_F(XpTest, TwoQuickLevelUpsRunTwoRoutinesEachPayingTheLevelSavedWhenItFires) {
    Play();
    hub->GivePlayerXP(100, true);  // level 1
    Watch(0.5);
    hub->GivePlayerXP(150, true);  // level 2
    // 1.1 s after the first level-up and 0.6 s after the second, so only the first routine has
    // fired.
    Watch(0.6);
    ASSERT_EQ(payments.size(), 1u);
    // The level is read from the save at payment time, not remembered from when the routine
    // started.
    EXPECT_EQ(payments[0].level, 2) << "the first routine fires after the second level-up";
    Watch(0.5);
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[1].level, 2);
}

TEST_F(XpTest, TheFlyEffectPlaysUnlessTheCallerPlaysItsOwn) {
    for (bool isGameEffect : {false, true}) {
        SCOPED_TRACE(isGameEffect ? "game effect" : "hub effect");
        Play();
        SetProgress(0, 0);
        auto* effect = w().FindObjectOfType<XPAnimation>(true);
        ASSERT_NE(effect, nullptr);
        // Effect and amount are reset so that whatever is seen afterwards comes from this award.
        effect->gameObject().SetActive(false);
        effect->XpAmount = 0;
        hub->GivePlayerXP(40, isGameEffect);
        EXPECT_EQ(effect->gameObject().activeSelf(), !isGameEffect);
        EXPECT_EQ(effect->XpAmount, isGameEffect ? 0 : 40);
        EXPECT_EQ(Save().xp(), 40) << "the rest is unchanged";
    }
}

TEST_F(XpTest, AnAwardOfZeroOrLessOnlyWritesTheLevelAndRechecksTheBuyZones) {
    Play();
    SetProgress(1, 40);
    // A marker text: finding "1" afterwards proves that the label was rewritten.
    hub->LevelText->text = "old";
    auto* effect = w().FindObjectOfType<XPAnimation>(true);
    effect->gameObject().SetActive(false);
    // Comparing the whole stored string catches a write to any field, not just to level or
    // experience.
    const std::string stored = engine::PlayerPrefs::GetString("userData");
    for (int award : {0, -20}) {
        SCOPED_TRACE(award);
        hub->GivePlayerXP(award, false);
        EXPECT_EQ(hub->LevelText->text, "1");
        EXPECT_EQ(Save().xp(), 40);
        EXPECT_EQ(engine::PlayerPrefs::GetString("userData"), stored) << "nothing is saved";
        EXPECT_FALSE(effect->gameObject().activeSelf()) << "no fly effect";
    }
    // Well past the one second delay, so a reward started by mistake would have shown up.
    Watch(2);
    EXPECT_TRUE(payments.empty());
}

TEST_F(XpTest, FormatNumberUsesKAndMWithOneOptionalDecimal) {
    // The unit is picked before rounding: 999'999 is below a million, so it stays in K and rounds
    // to 1000K. 1'250 is exactly 1.25K and rounds up to 1.3K, and a zero decimal is dropped, as in
    // 2M.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {999, "999"},      {1'000, "1K"},     {1'250, "1.3K"},     {1'260, "1.3K"},
        {999'999, "1000K"}, {1'000'000, "1M"}, {2'000'000, "2M"}, {1'550'000, "1.6M"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(GameManager::FormatNumber(n), text) << n;
}

TEST_F(XpTest, TheHudShowsLevelBalancesSeedsAndTheBarOfTheSavedProgress) {
    Play();
    Save().set_coin(1'260);
    Save().set_gem(2'000'000);
    Save().set_universalSeed(999);
    SetProgress(2, 50);
    // Gives the bar 50 / 200 = 0.25; updateTexts sets it at once, without a tween.
    hub->xpRquired = 200;
    hub->updateTexts();
    EXPECT_EQ(hub->LevelText->text, "2");
    EXPECT_EQ(hub->coinText[0]->text, "1.3K");
    EXPECT_EQ(hub->gemText[0]->text, "2M");
    EXPECT_EQ(hub->seedsText[0]->text, "999");
    EXPECT_FLOAT_EQ(hub->fillerImageXP[0]->fillAmount(), 0.25f);
}

TEST_F(XpTest, TheBarsTweenInOneSecondAndEndAtTheRatioOfThatMoment) {
    Play();
    SetProgress(0, 80);
    hub->updateTexts();
    engine::Image* bar = hub->fillerImageXP[0].get();
    ASSERT_FLOAT_EQ(bar->fillAmount(), 0.8f);
    // 80 + 40 - 100 leaves 20, so the bar has to fall from 0.8 towards 20 / 150, about 0.13.
    hub->GivePlayerXP(40, true);  // level 1: 20 of 150
    Seconds(0.5);
    EXPECT_LT(bar->fillAmount(), 0.8f);
    EXPECT_GT(bar->fillAmount(), 20.0f / 150);
    // Moves the target to 75 / 150 = 0.5 in mid-tween; a target fixed at the start would end at
    // 0.13 instead.
    Save().set_resetXP(75);  // changes while the bar moves
    Seconds(0.4);
    EXPECT_NE(bar->fillAmount(), 0.5f) << "still moving just before 1 s";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f) << "the exact ratio when the tween completes";
}

TEST_F(XpTest, BadTablesAndRequirementsGiveTheLastRowOrAnEmptyBarNeverNaN) {
    Play();
    EXPECT_EQ(hub->calculateXpRequired(2), 200);
    EXPECT_EQ(hub->calculateXpRequired(7), 200) << "past the table: the last row";
    EXPECT_TRUE(Logged("level 7 is past the experience table"));

    SetProgress(0, 30);
    // Dividing by zero would give infinity or NaN, and a negative requirement a negative ratio;
    // both must come out as an empty bar.
    for (int required : {0, -5}) {
        hub->xpRquired = required;
        hub->updateTexts();
        EXPECT_EQ(hub->fillerImageXP[0]->fillAmount(), 0.0f);
        // The tweened path computes the ratio separately from updateTexts, so it is run to its end
        // as well.
        hub->UpdateXpFiller();
        Seconds(1.1);
        const float fill = hub->fillerImageXP[0]->fillAmount();
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_EQ(fill, 0.0f);
    }
    // 30 / 10 would be 3, which is limited to 1.
    hub->xpRquired = 10;  // experience above the requirement: a full bar, not more
    hub->updateTexts();
    EXPECT_EQ(hub->fillerImageXP[0]->fillAmount(), 1.0f);

    hub->XpRequired.xpData.clear();
    // With no last row to fall back on the requirement is 0, the value that the bar shows as
    // empty.
    EXPECT_EQ(hub->calculateXpRequired(0), 0);
    EXPECT_TRUE(Logged("experience table is empty"));
}

TEST_F(XpTest, BeforePlayTheRequirementIsZeroAndTheBarEmpty) {
    w().LoadSceneImmediate(1);
    Frames(2);
    ASSERT_FALSE(hub->inGame);
    // Saved before play starts, so that PlayGame finds level 2 and picks the 200 row.
    SetProgress(2, 30);
    EXPECT_EQ(hub->xpRquired, 0);
    hub->updateTexts();
    EXPECT_EQ(hub->fillerImageXP[0]->fillAmount(), 0.0f);
    Seconds(1);
    ASSERT_TRUE(hub->inGame);
    EXPECT_EQ(hub->xpRquired, 200) << "PlayGame sets the requirement of the saved level";
    // 30 / 200 = 0.15.
    EXPECT_FLOAT_EQ(hub->fillerImageXP[0]->fillAmount(), 0.15f) << "before its first HUD refresh";
    EXPECT_EQ(hub->LevelText->text, "2");
}

}  // namespace
