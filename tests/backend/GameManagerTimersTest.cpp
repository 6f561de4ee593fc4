/*
 * Drives the hub's timers and rewards on a simulated clock and checks the saved stamps, the
 * balances and the texts they lead to. Each test first brings the farm into play, then moves time
 * by frames, by seconds or by setting the clock, and reads the result after the next frame,
 * because the hub refreshes its countdowns there. Rewarded ads take several steps, so those tests
 * wait for an ad to be ready before asking for it. Balances are compared with values read
 * beforehand, not with fixed totals.
 */
#include <gtest/gtest.h>

#include "core/FreeRVWindow.h"
#include "engine/ui/Text.h"
#include "tests/backend/AdsWorld.h"

using ads_test::AdsWorld;
using namespace Assets::Brimvale::Scripts::UI;

namespace {

// Builds on the ads world and adds the few scene objects that the timers write to. Texts and
// buttons are attached to the hub by the test that needs them.
class GameManagerTimersTest : public AdsWorld {
  protected:
    engine::Text* AddText(const char* name) {
        return w().CreateGameObject(name)->AddComponent<engine::Text>();
    }
    engine::GameObject* AddObject(const char* name) { return w().CreateGameObject(name); }
    FreeRVWindow* Gifts() { return ui->GetWindow<FreeRVWindow>(); }
    // The farm with the hub in play (PlayGame runs 0.8 s after start).
    void Playing() {
        // The gift timer's text is attached before time runs, so it is there when play begins. One
        // second covers the 0.8 s delay, and the assertion stops the helper if play has not begun;
        // it does not by itself end the calling test.
        BuildFarm();
        hub->freeRvTimer = AddText("freeRvTimer");
        Seconds(1);
        ASSERT_TRUE(hub->inGame);
    }
};

TEST_F(GameManagerTimersTest, AFreshInstallStampsTheGiftCycleAndCountsDownSixHours) {
    Playing();
    // The stamp is optional, so its presence is checked before its content is read.
    ASSERT_TRUE(save->freeRewardTimer() && !save->freeRewardTimer()->empty());
    EXPECT_EQ(save->freeRewardRVIndex(), 0);
    Frames(1);
    // Part of a second has passed since the stamp, and the rest is cut to whole seconds: six hours
    // less a fraction shows as 05:59:59.
    EXPECT_EQ(hub->freeRvTimer->text, "05:59:59");
}

TEST_F(GameManagerTimersTest, SpinAndDailySpecialsCountDownWhileTheirStampIsRunning) {
    Playing();
    hub->spinTimer = AddText("spinTimer");
    hub->specialEndsInTimer = AddText("specialEndsInTimer");
    struct Case {
        double hoursAgo;
        const char* spin;     // spinTimer afterwards ("-": left unchanged)
        const char* special;  // specialEndsInTimer afterwards (12 h rotation)
    };
    // The spin wait is 6 h and the rotation 12 h. One hour and half a second after the stamp,
    // 4:59:59.5 and 10:59:59.5 remain, shown without the fraction. After seven hours the spin wait
    // is over and its text stays as it was, while the rotation still has 4:59:59.5 to go.
    for (Case c : {Case{1, "04:59:59", "10:59:59"}, Case{7, "-", "04:59:59"}}) {
        SCOPED_TRACE(c.hoursAgo);
        // Resets the text to the marker, so an unchanged text can be told from one written in the
        // previous case.
        hub->spinTimer->text = "-";
        // Stamped a little over the given hours before the next frame's clock reading.
        const auto stamp = engine::DateTime::UtcNow().AddHours(-c.hoursAgo).AddSeconds(-0.5).ToBinaryText();
        // Both stamps get the same moment, so the two results differ only by the length of their
        // periods.
        save->set_spinRewardTimer(stamp);
        save->set_dailySpecialTimer(stamp);
        Frames(1);
        EXPECT_EQ(hub->spinTimer->text, c.spin);
        EXPECT_EQ(hub->specialEndsInTimer->text, c.special);
    }
}

TEST_F(GameManagerTimersTest, FourGiftsCloseTheCycleUntilItRenewsAtIndexZero) {
    Playing();
    // The first request needs a loaded ad, and loading takes simulated time.
    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    const int coins = save->coin(), gems = save->gem();
    // Each round gives its ad 8.5 s to show and pay. The index must have moved by exactly one
    // before the next request, or the later gifts would be read from the wrong place.
    for (int i = 0; i < 4; ++i) {
        hub->WatchADToClaimFreeRV();
        Seconds(8.5);
        ASSERT_EQ(save->freeRewardRVIndex(), i + 1);
    }
    // The scene's gifts: 100 and 200 coins, 5 and 10 gems.
    EXPECT_EQ(save->coin(), coins + 300);
    EXPECT_EQ(save->gem(), gems + 15);
    EXPECT_EQ(Count("FreeRV:Coin:100:Displayed"), 1);
    EXPECT_EQ(Count("FreeRV:Gem:5:Displayed"), 1);

    // Taken before the refused attempts, so an equal count afterwards proves that no further ad
    // was even requested.
    const int shows = Count("Admob:rAd:ShowCall");
    hub->openFreeRVPopUP();
    hub->WatchADToClaimFreeRV();
    Seconds(7);
    EXPECT_FALSE(Active(Gifts()));
    EXPECT_EQ(Count("Admob:rAd:ShowCall"), shows);
    EXPECT_EQ(save->freeRewardRVIndex(), 4);

    const auto stamp = save->freeRewardTimer();
    // Jumps a whole period at once; the next frame notices it, sets the index back to 0 and writes
    // a new stamp, after which the window opens again.
    w().simulatedClock()->Jump(6 * 3600);
    Frames(1);
    EXPECT_EQ(save->freeRewardRVIndex(), 0);
    EXPECT_NE(save->freeRewardTimer(), stamp);
    hub->openFreeRVPopUP();
    EXPECT_TRUE(Active(Gifts()));
}

TEST_F(GameManagerTimersTest, AGiftOfFiftyPaysGemsAndAboveFiftyCoins) {
    struct Case {
        int amount;
        int coins, gems;
    };
    Playing();
    // The two sides of the limit: 50 is still paid in gems, 51 already in coins.
    for (Case c : {Case{50, 0, 50}, Case{51, 51, 0}}) {
        SCOPED_TRACE(c.amount);
        // Paying moves the index on, so the amount goes into the slot that is due now: slot 0 for
        // the first case and slot 1 for the second, leaving the index at 2.
        Gifts()->freeRvRewards[static_cast<size_t>(save->freeRewardRVIndex())] = c.amount;
        const int coins = save->coin(), gems = save->gem();
        // Calls the payment directly, without an ad, and the balance has changed by the time it
        // returns.
        hub->ineumStartForFreeRv();
        EXPECT_EQ(save->coin() - coins, c.coins);
        EXPECT_EQ(save->gem() - gems, c.gems);
    }
    EXPECT_EQ(save->freeRewardRVIndex(), 2);
}

TEST_F(GameManagerTimersTest, DailyCoinsClaimedAtTenShowTheGreyButtonUntilTenTheNextDay) {
    // Set before play so that the farm starts on this date, and set again below because starting
    // takes a second; the claim then falls on ten o'clock exactly.
    w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 10, 0, 0));
    Playing();
    hub->store = AddObject("store");
    hub->timeCoins = AddObject("timeCoins");
    hub->claimGreyCoins = AddObject("claimGreyCoins");
    hub->freeCoins = AddObject("freeCoins");
    hub->claimGreenCoins = AddObject("claimGreenCoins");
    hub->CoinsTimer = AddText("CoinsTimer");
    w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 10, 0, 0));
    const int coins = save->coin();
    hub->ClaimDailyCoins();
    EXPECT_EQ(save->coin(), coins + 200);
    Frames(1);
    EXPECT_TRUE(hub->claimGreyCoins->activeSelf());
    EXPECT_TRUE(hub->timeCoins->activeSelf());
    EXPECT_FALSE(hub->claimGreenCoins->activeSelf());
    EXPECT_FALSE(hub->freeCoins->activeSelf());
    EXPECT_EQ(hub->CoinsTimer->text, "23:59:59");

    // A hidden store is left alone.
    hub->store->SetActive(false);
    // A full day after the claim the coins are due again, but the buttons are not refreshed while
    // the store is hidden, so the grey one stays.
    w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 2, 10, 0, 0));
    Frames(1);
    EXPECT_TRUE(hub->claimGreyCoins->activeSelf());

    // Once the store is visible, a single frame is enough to bring the buttons up to date.
    hub->store->SetActive(true);
    Frames(1);
    EXPECT_FALSE(hub->claimGreyCoins->activeSelf());
    EXPECT_TRUE(hub->claimGreenCoins->activeSelf());
    EXPECT_TRUE(hub->freeCoins->activeSelf());
}

TEST_F(GameManagerTimersTest, AdvertisementCoinsAndGemsArePaidOneFrameAfterTheReward) {
    Playing();
    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    const int coins = save->coin(), gems = save->gem();
    hub->WatchAdForCoin();
    ASSERT_TRUE(StepUntil([this] { return Count("Admob:rAd:Displayed") == 1; }));
    // The payment comes two frames after the ad is counted as displayed: the first must leave the
    // balance alone and the second must change it.
    Frames(1);
    EXPECT_EQ(save->coin(), coins) << "the grant waits one more frame";
    Frames(1);
    EXPECT_EQ(save->coin(), coins + hub->freeCoinsBooster->GetRewardAmount());
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    EXPECT_EQ(Count("MainMenu:NotEnoughCoin:WatchAd:rAd:Claim"), 1);

    // The gem request uses the same rewarded ad, so it has to wait until the next one is loaded.
    Seconds(3);
    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    hub->WatchAdForGem();
    Seconds(6);
    EXPECT_EQ(save->gem(), gems + hub->freeGemBooster->GetRewardAmount());
    EXPECT_EQ(Count("MainMenu:NotEnoughGem:WatchAd:rAd:Claim"), 1);
}

}  // namespace
