/*
 * Checks how a running milking is cut short: by gems at the station's own price, by gems at a
 * fixed price, or by a rewarded advertisement. The tests call the button handlers of station 1
 * directly and read the outcome from the saved gems, the station's timer, the windows and the logs
 * of sounds and reports. A timer of -1 means the milking has ended, while 9 means nothing touched
 * it.
 */
#include <gtest/gtest.h>

#include "animals/MilkingAreaController.h"
#include "core/GameWindow.h"
#include "core/LevelUpWindow.h"
#include "engine/audio/Audio.h"
#include "tests/backend/AdsWorld.h"
#include "trade/NotEnoughGemWindow.h"

using ads_test::AdsWorld;
using namespace Assets::Brimvale::Scripts::UI;

namespace {

// The popup's skip buttons on a station whose milking has 9 s to go.
class MilkingSkipTest : public AdsWorld {
  protected:
    void SetUp() override {
        AdsWorld::SetUp();
        BuildFarm();
        // The gem-shortage popup, held by the window manager as the farm's windows are.
        engine::GameObject* popup = w().CreateGameObject("NotEnoughGemWindow");
        shortage = popup->AddComponent<NotEnoughGemWindow>();
        shortage->Init(ui);
        popup->SetActive(false);
        // Filed under its type, the key by which ShortageShown() asks for it.
        ui->m_Windows[std::type_index(typeid(NotEnoughGemWindow))] = shortage;
        area = w().CreateGameObject("MilkingArea")->AddComponent<MilkingAreaController>();
        area->numberOfGems[1] = 3;
        area->milkTimer[1] = 9;
    }
    // set_gem() takes a change, not a total: with 2 gems saved, Gems(50) passes 48.
    void Gems(int n) { save->set_gem(n - save->gem()); }
    // The journal keeps growing during a test, so callers compare with a count taken before the
    // press.
    int Clicks() const {
        int n = 0;
        for (const auto& r : engine::Audio::Get().journal())
            if (r.op == "PlayOneShot" && r.clip == "button_click") ++n;
        return n;
    }

    bool ShortageShown() { return ui->CheckScreenActiveState<NotEnoughGemWindow>(); }

    MilkingAreaController* area = nullptr;
    NotEnoughGemWindow* shortage = nullptr;
};

TEST_F(MilkingSkipTest, GemSkipsPayTheirPriceOrOpenTheShortageWindow) {
    struct Case {
        bool direct;  // the fixed-price button
        int gems;
        int gemsAfter, timerAfter;
        bool shortageShown;
    };
    // The station's price is 3 and the fixed one 2. Each button is tried with exactly its price,
    // which leaves 0 gems, and with one gem less, which must leave gems and timer alone.
    for (Case c : {Case{false, 3, 0, -1, false}, Case{false, 2, 2, 9, true}, Case{true, 2, 0, -1, false},
                   Case{true, 1, 1, 9, true}}) {
        SCOPED_TRACE(testing::Message() << (c.direct ? "direct " : "price ") << c.gems);
        Gems(c.gems);
        // A paid skip leaves -1 behind, so each case winds the timer back.
        area->milkTimer[1] = 9;
        ui->OpenWindow<GameWindow>();  // back on the HUD, as after closing the popup
        const int clicks = Clicks();
        c.direct ? area->skipTimeWithGemDirectly(1) : area->skipTimeWithGem(1);
        EXPECT_EQ(save->gem(), c.gemsAfter);
        EXPECT_EQ(area->milkTimer[1], c.timerAfter);
        EXPECT_EQ(ShortageShown(), c.shortageShown);
        EXPECT_EQ(Clicks(), clicks + 1);
    }
    EXPECT_EQ(Count("Gems Spend : Milk Boost"), 1) << "only the priced button reports the spend";
}

TEST_F(MilkingSkipTest, WithAnotherWindowOpenOnlyTheButtonSoundPlays) {
    // Well above both prices, so an unchanged balance cannot come from a shortage.
    Gems(50);
    ui->OpenWindow<LevelUpWindow>();
    const int clicks = Clicks();
    area->skipTimeWithGem(1);
    area->WatchAdMilker(1);
    EXPECT_EQ(Clicks(), clicks + 2);
    Seconds(8);
    EXPECT_EQ(save->gem(), 50);
    EXPECT_EQ(area->milkTimer[1], 9);
    EXPECT_FALSE(shortage->gameObject().activeSelf());
    EXPECT_EQ(Count("Admob:rAd:ShowCall"), 0);
}

TEST_F(MilkingSkipTest, AnAdvertisementEndsTheMilkingOnlyWithItsReward) {
    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    area->WatchAdMilker(1);
    ASSERT_TRUE(StepUntil([this] { return Count("Admob:rAd:Displayed") == 1; }));
    // The grant arrives a frame after the reward event and its routine waits one more.
    Frames(1);
    EXPECT_EQ(area->milkTimer[1], 9);
    Frames(1);
    EXPECT_EQ(area->milkTimer[1], -1);

    // Closed before its reward: the milking goes on.
    Net().settings().kind(platform::AdKind::Rewarded).outcome = platform::AdOutcome::EarlyClose;
    area->milkTimer[1] = 9;
    Seconds(3);
    Rewarded().LoadAd();
    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    const int shows = Count("Admob:rAd:ShowCall");
    area->WatchAdMilker(1);
    Seconds(8);
    EXPECT_EQ(Count("Admob:rAd:ShowCall"), shows + 1);
    // Still the 1 from the rewarded run: an advertisement closed early logs its show call but no
    // display, so the count above is what proves it was started.
    EXPECT_EQ(Count("Admob:rAd:Displayed"), 1);
    EXPECT_EQ(area->milkTimer[1], 9);
}

}  // namespace
