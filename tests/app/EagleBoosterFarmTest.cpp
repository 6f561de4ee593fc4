// The eagle booster on the whole farm: the advertisement at the eagle pad sends the pet eagle out
// with the player, the player runs at the top row of the upgrade table while the HUD counts down,
// and the end brings the saved levels and the eagle home; a restart resumes a run.
#include <gtest/gtest.h>

#include <string>

#include "core/GameAnalytics.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/EagleBooster.h"
#include "trade/EaglePetControllerV3.h"
#include "trade/UpgradePlayerBooster.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;

// The fixture borrows pad and eagle from the hub of the loaded farm, so both stay null until Start
// has run and must not be used after TearDown. A test that depends on the time of day calls At
// before Start, since the farm looks at the stored end time while it loads.
class EagleBoosterFarmTest : public app_test::HudFarmWorld {
  protected:
    // The analytics journal is shared by the whole process. Emptying it here is what lets Requests
    // count from zero in each test.
    void SetUp() override {
        HudFarmWorld::SetUp();
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
    }
    // The stick belongs to the process-wide input, so one left pushed would make the player walk
    // in the next test.
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        GameAnalytics::Reset();
        HudFarmWorld::TearDown();
    }
    // The day is fixed to the one used in the stored end times of the restart test; only the time
    // of day varies.
    void At(int h, int m, int s) {
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2025, 1, 1, h, m, s));
    }
    // The tutorial flag goes in before the load, so that the farm starts with it, and again
    // afterwards. A failed ASSERT leaves only this helper, not the calling test.
    void Start(int tutorialCompleted) {
        save->set_tutorialCompleted(tutorialCompleted);
        LoadFarm();
        save->set_tutorialCompleted(tutorialCompleted);  // the tutorial may finish itself at play start
        engine::Input::Get().ReleaseStick();
        pad = hub->playerBoosterEagleManager.get();
        ASSERT_NE(pad, nullptr);
        eagle = pad->eagle.get();
        ASSERT_NE(eagle, nullptr);
    }
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    // Puts the player on the component's spot without walking, then gives the farm three frames to
    // notice the contact.
    void StepOn(engine::Component& c) {
        hub->playerController->transform().set_position(c.transform().position());
        Frames(3);
    }
    // Moves the player far from the pad, so that a following StepOn counts as a new arrival.
    void StepOff() {
        hub->playerController->transform().set_position({0, 0, -60});
        Seconds(0.5);
    }
    bool Logged(const std::string& event) const {
        for (const auto& e : GameAnalytics::journal())
            if (e.name == event) return true;
        return false;
    }
    // Counts the advertisement requests by exact event name, so a second request shows up as 2
    // even if no second offer was visible.
    int Requests() const {
        int n = 0;
        for (const auto& e : GameAnalytics::journal()) n += e.name == "Rv:Eagle Booster" ? 1 : 0;
        return n;
    }
    // Presses the offer's button and plays until the advertisement's grant (at most 20 s).
    void WatchAd() {
        // The path is built from the button upwards, each parent being put in front: a button B
        // under P under R gives "R/P/B".
        ASSERT_TRUE(Shown(pad->adButton));
        std::string path = pad->adButton->name;
        for (engine::Transform* t = pad->adButton->transform().parent(); t; t = t->parent())
            path = t->gameObject().name + "/" + path;
        ASSERT_TRUE(engine::ui::press(path)) << path;
        // The loop stops in the very frame of the grant, so the caller still sees the eagle at the
        // start of its flight. The limit is 60 * 20 = 1200 frames.
        for (int i = 0; i < 60 * 20 && !pad->IsBoosterActive(); ++i) Frames(1);
        ASSERT_TRUE(pad->IsBoosterActive());
    }
    const StatesData::stateValues& Top() const { return hub->playerUpgradeData->states.back(); }
    const StatesData::stateValues& Row0() const { return hub->playerUpgradeData->states.front(); }
    float Speed() const { return hub->playerController->speed; }
    int Stack() const { return hub->playerStackController->maxPickAmount; }
    int Herd() const { return hub->playerHerdController->maxHeadCount; }
    float Fill() const { return hud->eagleTimerFillBar->fillAmount(); }
    // State, active flag and parent must agree: an eagle that is idle but not yet attached to its
    // perch does not count as home.
    bool Perched() const {
        return eagle->state() == EagleState::IdleOnPerch && !eagle->isEagleActive() &&
               eagle->transform().parent() == eagle->eaglePerch.get();
    }

    EagleBooster* pad = nullptr;
    EaglePetControllerV3* eagle = nullptr;
};

TEST_F(EagleBoosterFarmTest, AWatchedAdvertisementSendsTheEagleOutAndTheTopRowHoldsUntilTheEnd) {
    At(10, 0, 0);
    Start(1);
    EXPECT_GE(pad->totalTime, 180);
    EXPECT_LE(pad->totalTime, 300);
    // The authored length may lie anywhere from 180 to 300 seconds. It is pinned to 180 so that
    // the fill fractions below can be worked out.
    pad->totalTime = 180;
    // Without a real difference between the two rows, the speed and stack checks below would pass
    // even if the booster did nothing.
    ASSERT_GT(Top().speed, Row0().speed);
    ASSERT_GT(Top().stacking, Row0().stacking);
    EXPECT_FALSE(pad->IsBoosterActive());
    EXPECT_FALSE(Shown(hud->eagleIcon));
    EXPECT_TRUE(Perched());
    EXPECT_FALSE(Shown(eagle->playerVfx));
    // The table's speed is a hundredth of the controller's, hence the factor 100 in each speed
    // check.
    EXPECT_FLOAT_EQ(Speed(), Row0().speed * 100);

    StepOn(*pad);
    ASSERT_TRUE(Shown(pad->popUp)) << "walking on opens the offer";
    WatchAd();
    EXPECT_EQ(Requests(), 1);
    // The end time is read back from the preferences because that text is all a restart has to
    // resume from. One second of tolerance covers the frames played since the grant.
    const auto end = engine::DateTime::FromCultureText(engine::PlayerPrefs::GetString(EagleBooster::kEndTimeKey));
    ASSERT_TRUE(end);
    EXPECT_NEAR((*end - TimeDifferenceManager::UtcNow()).TotalSeconds(), 180, 1.0);
    EXPECT_FALSE(Shown(pad->popUp)) << "the grant hides the offer";
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
    EXPECT_TRUE(Shown(hud->eagleIcon));
    EXPECT_TRUE(eagle->isEagleActive());
    EXPECT_EQ(eagle->state(), EagleState::FlyingToPlayer);
    EXPECT_TRUE(Shown(eagle->playerVfx));
    EXPECT_FLOAT_EQ(Speed(), Top().speed * 100);
    EXPECT_EQ(Stack(), Top().stacking);
    EXPECT_EQ(Herd(), Top().herding);

    // No second offer or request while it runs.
    StepOff();
    StepOn(*pad);
    EXPECT_FALSE(Shown(pad->popUp));
    // Calling RewardedAd directly goes past the hidden button, so the refusal has to come from the
    // pad itself.
    pad->RewardedAd();
    EXPECT_EQ(Requests(), 1);

    // About 1.55 seconds of the 180 have passed by the next check: 0.5 for stepping off, three
    // frames for stepping on and this second. That leaves a fill near 0.99.
    Seconds(1);
    EXPECT_GT(Fill(), 0.97f);
    EXPECT_NE(eagle->state(), EagleState::FlyingToPlayer) << "it has reached the standing player";
    // The eagle follows the walking player.
    StepOff();
    engine::Input::Get().SetStick({0, 1});
    Seconds(3);
    EXPECT_EQ(eagle->state(), EagleState::Following);
    EXPECT_LT(engine::Vector3::Distance(eagle->transform().position(), hub->playerController->transform().position()),
              6.0f);
    engine::Input::Get().ReleaseStick();
    // With the 3.5 seconds of stepping off and walking, this makes about 90 seconds, half of the
    // run. The stick is released first because the eagle circles only a standing player.
    Seconds(85);
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    EXPECT_EQ(eagle->state(), EagleState::Orbiting) << "and circles the standing one";
    // About 179 seconds are gone now, so the booster has less than a second left and must still be
    // active.
    Seconds(89);
    EXPECT_LT(Fill(), 0.03f);
    EXPECT_TRUE(pad->IsBoosterActive());

    // This passes the 180 second mark by about one second, enough for the end to be noticed.
    Seconds(2);
    EXPECT_FALSE(pad->IsBoosterActive());
    EXPECT_FALSE(Shown(hud->eagleIcon));
    EXPECT_FLOAT_EQ(Speed(), Row0().speed * 100) << "the saved levels return";
    EXPECT_EQ(Stack(), Row0().stacking);
    EXPECT_EQ(Herd(), Row0().herding);
    EXPECT_EQ(eagle->state(), EagleState::FlyingToPerch);
    EXPECT_FALSE(Shown(eagle->playerVfx));
    Seconds(20);
    EXPECT_TRUE(Perched()) << "the eagle flies home";
}

TEST_F(EagleBoosterFarmTest, ARestartResumesARunningBoosterWithTheEagleStraightInTheAir) {
    struct Case {
        const char* stored;
        bool running;
    };
    // The first two texts name the same moment in 24-hour and AM form, and both must resume. The
    // third is a minute before the clock's 10:00:00.
    for (const Case& c : {Case{"01/01/2025 10:05:00", true}, Case{"1/1/2025 10:05:00 AM", true},
                          Case{"01/01/2025 09:59:00", false}, Case{"the fifth of never", false}, Case{"", false}}) {
        SCOPED_TRACE(c.stored);
        // Each case gets a fresh world. The first pass tears down the one the framework set up,
        // and the framework's own TearDown ends the last.
        TearDown();
        SetUp();
        // Captured log lines outlast a world, so an earlier case's warning would otherwise be
        // counted for this one.
        engine::Debug::ClearCapture();
        engine::PlayerPrefs::SetString(EagleBooster::kEndTimeKey, c.stored);
        At(10, 0, 0);
        Start(1);
        EXPECT_EQ(pad->IsBoosterActive(), c.running);
        EXPECT_EQ(Shown(hud->eagleIcon), c.running);
        EXPECT_EQ(eagle->isEagleActive(), c.running);
        EXPECT_EQ(Perched(), !c.running);
        EXPECT_EQ(Speed(), (c.running ? Top() : Row0()).speed * 100);
        if (c.running) {
            EXPECT_NE(eagle->state(), EagleState::IdleOnPerch);
            // From 10:00:00 to 10:05:00 is 5:00, and the frames spent on loading take a second or
            // two off it.
            const std::string text = hud->eagleRemainingTime->text;
            EXPECT_TRUE(text == "04:58" || text == "04:59") << text;  // the countdown resumed
        }
        // The warning is expected for the unreadable text alone; an end time already past turns
        // the booster off silently.
        EXPECT_EQ(engine::Debug::CapturedContains("cannot be read; the booster is off"),
                  std::string(c.stored) == "the fifth of never");
    }
}

TEST_F(EagleBoosterFarmTest, TheOfferWaitsForTheTutorialAndIgnoresTheHiddenPad) {
    Start(0);
    StepOn(*pad);
    EXPECT_FALSE(Shown(pad->popUp)) << "not before the tutorial";
    StepOff();
    save->set_tutorialCompleted(1);
    pad->gameObject().SetActive(false);
    pad->AddBooster(60);
    EXPECT_TRUE(pad->IsBoosterActive()) << "the hidden pad's run still counts";
    // The hub works out the levels afresh here, which shows that it asks the pad even while the
    // pad's object is inactive.
    hub->setStatValues();
    EXPECT_FLOAT_EQ(Speed(), Top().speed * 100);
}

TEST_F(EagleBoosterFarmTest, WhileThePlayerPadRunsTheEagleLeavesSpeedAndStackAsTheyAre) {
    Start(1);
    UpgradePlayerBooster* playerPad = hub->playerBoosterManager.get();
    ASSERT_NE(playerPad, nullptr);
    playerPad->AddBooster(UpgradePlayerBooster::kDurationSeconds);
    Frames(1);
    ASSERT_TRUE(playerPad->IsBoosterActive());
    EXPECT_EQ(Herd(), Top().herding);
    // The reward is given directly, without an advertisement, so the eagle's run starts while the
    // player pad's is still going.
    pad->AfterAdReward();
    Frames(1);
    ASSERT_TRUE(pad->IsBoosterActive());
    EXPECT_FLOAT_EQ(Speed(), Row0().speed * 100) << "the player pad's branch wins";
    EXPECT_EQ(Stack(), Row0().stacking);
    EXPECT_EQ(Herd(), Top().herding);
    // The player pad must run out first. The check on the eagle pad two lines down guards that: if
    // its run were the shorter one, the speeds below would prove nothing.
    Seconds(UpgradePlayerBooster::kDurationSeconds + 2);
    ASSERT_FALSE(playerPad->IsBoosterActive());
    ASSERT_TRUE(pad->IsBoosterActive());
    EXPECT_FLOAT_EQ(Speed(), Top().speed * 100) << "the player pad's end gives all three from the top row";
    EXPECT_EQ(Stack(), Top().stacking);
    EXPECT_EQ(Herd(), Top().herding);
}

}  // namespace
