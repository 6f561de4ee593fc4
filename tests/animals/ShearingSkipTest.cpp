// The shearing popup's skips: gems end a shearing at its price or open the shortage window, and a
// rewarded advertisement ends it a frame after its reward.
#include <gtest/gtest.h>

#include "animals/SheepAreaController.h"
#include "core/GameWindow.h"
#include "core/LevelUpWindow.h"
#include "engine/audio/Audio.h"
#include "tests/backend/AdsWorld.h"
#include "trade/NotEnoughGemWindow.h"

using ads_test::AdsWorld;
using namespace Assets::Brimvale::Scripts::UI;

namespace {

// Station 1 of two, with 9 s of its shearing to go.
class ShearingSkipTest : public AdsWorld {
  protected:
    void SetUp() override {
        AdsWorld::SetUp();
        BuildFarm();
        engine::GameObject* popup = w().CreateGameObject("NotEnoughGemWindow");
        shortage = popup->AddComponent<NotEnoughGemWindow>();
        shortage->Init(ui);
        popup->SetActive(false);
        // The window is built by hand, so it is entered in the manager's map under its own type,
        // the same type ShortageShown asks about.
        ui->m_Windows[std::type_index(typeid(NotEnoughGemWindow))] = shortage;
        area = w().CreateGameObject("SheepArea")->AddComponent<SheepAreaController>();
        // Timers and flags are indexed by station: station 0 is idle at 0 s, and station 1 is
        // being shorn with 9 s left.
        area->shavingTimerr = {0, 9};
        area->isShaving = {false, true};
        area->gemsToSkipTime = 3;
    }
    // set_gem takes a change and not a total, so passing the difference leaves exactly n. With 0
    // gems left after the first case, Gems(2) passes 2.
    void Gems(int n) { save->set_gem(n - save->gem()); }
    // Counts over the whole journal, so a test takes the count before a press and compares the
    // difference.
    int Clicks() const {
        int n = 0;
        for (const auto& r : engine::Audio::Get().journal())
            if (r.op == "PlayOneShot" && r.clip == "button_click") ++n;
        return n;
    }
    bool ShortageShown() { return ui->CheckScreenActiveState<NotEnoughGemWindow>(); }

    SheepAreaController* area = nullptr;
    NotEnoughGemWindow* shortage = nullptr;
};

TEST_F(ShearingSkipTest, GemsPayThePriceExactlyOrOpenTheShortageWindow) {
    // With the price at 3, a purse of 3 pays down to 0 and the timer goes to -1, which marks an
    // ended shearing. A purse of 2 is one short, so gems and timer stay as they were.
    const struct {
        int gems, gemsAfter, timerAfter;
        bool shortageShown;
    } cases[] = {{3, 0, -1, false}, {2, 2, 9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gems);
        Gems(c.gems);
        // The paid case leaves the timer at -1, so it is set back before the next one.
        area->shavingTimerr[1] = 9;
        ui->OpenWindow<GameWindow>();
        const int clicks = Clicks();
        area->skipTimeWithGem(1);
        EXPECT_EQ(save->gem(), c.gemsAfter);
        EXPECT_EQ(area->shavingTimerr[1], c.timerAfter);
        EXPECT_EQ(ShortageShown(), c.shortageShown);
        EXPECT_EQ(Clicks(), clicks + 1);
    }
    EXPECT_EQ(Count("Gems Spend : Sheep Boost"), 1);
}

TEST_F(ShearingSkipTest, WithAnotherWindowOpenOnlyTheButtonSoundPlays) {
    Gems(50);
    ui->OpenWindow<LevelUpWindow>();
    const int clicks = Clicks();
    area->skipTimeWithGem(1);
    area->WatchAdMilker(1);
    EXPECT_EQ(Clicks(), clicks + 2);
    // Gives a late reward or show call time to turn up before the counts are read.
    Seconds(8);
    EXPECT_EQ(save->gem(), 50);
    EXPECT_EQ(area->shavingTimerr[1], 9);
    EXPECT_EQ(Count("GamePlay:ShavingPopUp:SkipTimer:rAd:Tap"), 0);
    EXPECT_EQ(Count("Admob:rAd:ShowCall"), 0);
}

TEST_F(ShearingSkipTest, AnAdvertisementEndsTheShearingAFrameAfterItsReward) {
    // The advertisement has to be ready before the tap.
    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    area->WatchAdMilker(1);
    EXPECT_EQ(Count("GamePlay:ShavingPopUp:SkipTimer:rAd:Tap"), 1);
    ASSERT_TRUE(StepUntil([this] { return Count("Admob:rAd:Displayed") == 1; }));
    // The grant arrives a frame after the reward event and its routine waits one more.
    Frames(1);
    EXPECT_EQ(area->shavingTimerr[1], 9);
    EXPECT_EQ(Count("GamePlay:ShavingPopUp:SkipTimer:rAd:Claim"), 0);
    Frames(1);
    EXPECT_EQ(area->shavingTimerr[1], -1);
    EXPECT_EQ(Count("GamePlay:ShavingPopUp:SkipTimer:rAd:Claim"), 1);
    EXPECT_EQ(area->skipmilkerIndexRV, 1);
}

}  // namespace
