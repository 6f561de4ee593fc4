/*
 * Checks how a zone takes its price: the number of coins per flight, the half-second rhythm, what
 * is saved when the player leaves or runs out, and when the popup for missing coins opens. Most
 * tests set a price, thresholds and a balance through Priced, put the player in the zone and watch
 * the balance frame by frame, since a drop in it marks one flight. The last two tests need no farm
 * and check the price format and the fill bar alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/AreaUnlockStatus.h"
#include "core/CurrencyXPData.h"
#include "core/UIManager.h"
#include "engine/json/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/trade/AreaTestWorld.h"
#include "trade/NotEnoughCoinWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;

// Works on the first camel area's zone throughout, with prices of its own in place of the authored
// one.
class BuyZoneTest : public trade_test::AreaTestWorld {
  protected:
    // The first camel area's zone with a price, thresholds and the coins the player holds.
    BuyWithCoin& Priced(int price, std::vector<int> thresholds, int coins) {
        BuyWithCoin& z = Zone(mapArea::shCamelArea1);
        Handler(mapArea::shCamelArea1).areaBuyDetails->cost = price;
        z.CoinCheck = std::move(thresholds);
        // set_coin adds its argument, so the difference brings the balance to the wanted amount
        // whatever was held before.
        save->set_coin(coins - save->coin());
        // Comes after the new cost is in place, because SetData works out the zone's remaining
        // price from the cost and the amount already paid.
        Handler(mapArea::shCamelArea1).SetData();
        return z;
    }
    // Stands in the zone until the balance stops changing or n flights happened.
    int Flights(BuyWithCoin& z, int max) {
        StandIn(z.areaId);
        int flights = 0, last = save->coin();
        // A flight leaves every half second, which is 30 frames, so 40 frames for each expected
        // flight leave some slack and still end the loop when nothing is paid.
        for (int i = 0; i < max * 40 && flights < max; ++i) {
            Frames(1);
            if (save->coin() != last) {
                ++flights;
                last = save->coin();
            }
            // A bought zone is no longer offered, so waiting on would bring no more flights.
            if (!Offered(z.areaId)) break;
        }
        return flights;
    }
};

TEST_F(BuyZoneTest, StepRuleSpreadsAPriceOverAboutFiftyFlights) {
    struct Case {
        const char* what;
        int price;
        std::vector<int> thresholds;
        int expectStep;
    };
    // The step is the first threshold that is not below the price, divided by 50, and at least 1.
    // Price 60 passes over 50 and takes 100, giving 100 / 50 = 2. Price 5000 finds no threshold
    // and pays 1, and 40 / 50 truncates to 0, which is raised to 1.
    const Case cases[] = {
        {"price 100, first threshold 100", 100, {100, 1000}, 2},
        {"price 60, thresholds 50, 100, 1000", 60, {50, 100, 1000}, 2},
        {"above every threshold", 5000, {100, 1000}, 1},
        {"threshold below the divisor", 30, {40}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuyWithCoin& z = Priced(c.price, c.thresholds, 100000);
        // A step once chosen is kept for later visits, so it is cleared to make the zone choose
        // again for this case.
        z.currentValue = 0;
        const int before = save->coin();
        StandIn(mapArea::shCamelArea1);
        while (save->coin() == before) Frames(1);
        // The loop above stops at the first change of the balance, so the difference is the size
        // of a single flight.
        EXPECT_EQ(before - save->coin(), c.expectStep);
        EXPECT_EQ(z.currentValue, c.expectStep);
        Leave();
        // Gives the zone frames without the player in it, so the next case begins with a new
        // visit.
        Frames(2);
    }
}

TEST_F(BuyZoneTest, AHundredCoinPriceTakesFiftyFlightsHalfASecondApartAndTheLastBuys) {
    BuyWithCoin& z = Priced(100, {100, 1000}, 500);
    StandIn(mapArea::shCamelArea1);
    std::vector<double> times;
    int last = save->coin();
    // The limit of 60 flights lies above the expected 50, so a step that is too small shows up in
    // the count.
    while (!Owned(mapArea::shCamelArea1) && times.size() < 60) {
        Frames(1);
        if (save->coin() != last) {
            times.push_back(w().timeSinceLevelLoad());
            last = save->coin();
        }
    }
    ASSERT_TRUE(Owned(mapArea::shCamelArea1));
    EXPECT_EQ(times.size(), 50u);
    // The tolerance is a little over two frames of 1/60 s, because payments are only seen at frame
    // ends.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5, 0.04) << i;
    EXPECT_EQ(save->coin(), 400);
    EXPECT_EQ(z.buyPrice, 0);
    EXPECT_FALSE(z.gameObject().activeSelf()) << "the bought area's zone goes";
}

TEST_F(BuyZoneTest, TheLastCoinOfAStepOfTwoIsTakenAlone) {
    BuyWithCoin& z = Priced(100, {100}, 1000);
    z.buyPrice = 1;
    z.pricePaid = 99;
    // One coin is due but the step is 2, so the flight must be cut to the remainder, or the player
    // would pay 101 for a price of 100.
    z.currentValue = 2;
    const int before = save->coin();
    StandIn(mapArea::shCamelArea1);
    while (save->coin() == before) Frames(1);
    EXPECT_EQ(before - save->coin(), 1);
    EXPECT_TRUE(Owned(mapArea::shCamelArea1));
}

TEST_F(BuyZoneTest, LeavingMidwayKeepsTheBalanceAndThePaidAmountAcrossARestart) {
    BuyWithCoin& z = Priced(1000, {1000}, 300);  // step 20: 15 flights take every coin
    const int flights = Flights(z, 15);
    EXPECT_EQ(flights, 15);
    EXPECT_EQ(z.pricePaid, 300);
    Leave();
    Frames(3);
    // Both written to the device: a restart reads them back.
    CurrencyXPData coins;
    ASSERT_TRUE(engine::Json::Read(engine::PlayerPrefs::GetString("currencyData"), coins));
    EXPECT_EQ(coins.coin, 0);
    AreaUnlockStatus areas;
    ASSERT_TRUE(engine::Json::Read(engine::PlayerPrefs::GetString("areaUnlockData"), areas));
    EXPECT_EQ(areas.areaUnlocked[mapArea::shCamelArea1].pricepaid, 300);

    // The next farm scene resumes from the saved amount.
    w().LoadSceneImmediate(1);
    Seconds(1.5);
    ASSERT_NE(GameManager::instance.get(), nullptr);
    // The reload replaced the buy manager, so the fixture's pointer must be renewed before Handler
    // and Zone are used again.
    manager = GameManager::instance->buyManager.get();
    // The new scene took its cost from the area data again, so the test's price has to be set once
    // more.
    Handler(mapArea::shCamelArea1).areaBuyDetails->cost = 1000;
    EXPECT_EQ(Handler(mapArea::shCamelArea1).amountPaid, 300) << "read when the area starts";
    Handler(mapArea::shCamelArea1).SetData();
    BuyWithCoin& resumed = Zone(mapArea::shCamelArea1);
    EXPECT_EQ(resumed.buyPrice, 700);
    EXPECT_EQ(resumed.buyText->text, "700");
    // 300 of 1000 coins are paid, so the bar stands at 0.3 of its full height.
    EXPECT_FLOAT_EQ(resumed.filler->size.y, 0.3f * BuyWithCoin::kFullFillHeight);
}

TEST_F(BuyZoneTest, NoCoinsOpensThePopupOncePerVisit) {
    Priced(100, {100}, 0);
    auto* ui = hub->uiManager.get();
    ASSERT_NE(ui, nullptr);
    int opened = 0;
    for (int visit = 0; visit < 2; ++visit) {
        StandIn(mapArea::shCamelArea1);
        bool wasOpen = false;
        // The player stays for a full second after closing the popup, long enough for a wrong
        // second opening to be counted.
        for (int f = 0; f < 60; ++f) {
            Frames(1);
            const bool open = ui->CheckScreenActiveState<NotEnoughCoinWindow>();
            if (open && !wasOpen) ++opened;
            wasOpen = open;
            if (open) ui->CloseAllOpenWindows();  // the player closes it and stays
        }
        Leave();
        // The zone has to see the player gone before the next visit can count as a new one.
        Frames(3);
    }
    EXPECT_EQ(opened, 2);
}

TEST_F(BuyZoneTest, RunningOutMidwayWritesWhatWasPaidAndOpensThePopup) {
    BuyWithCoin& z = Priced(60, {50, 100, 1000}, 1);  // step 2, one coin held
    StandIn(mapArea::shCamelArea1);
    Seconds(1.5);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughCoinWindow>());
    // The step of 2 is cut to the single coin held, so the balance ends at 0 and not below it.
    EXPECT_EQ(z.pricePaid, 1);
    EXPECT_EQ(save->coin(), 0);
    EXPECT_EQ(save->GetAreaPricePaidStatus(mapArea::shCamelArea1), 1);
    EXPECT_EQ(z.coinCounter, 0);
    EXPECT_EQ(z.currentValue, 1) << "the step stays chosen for the next visit";
}

TEST_F(BuyZoneTest, MovingOrTouchingTheJoystickPaysNothing) {
    Priced(100, {100}, 100);
    engine::Input::Get().SetStick({0, 0}, true);  // finger down, no deflection
    Frames(1);                                    // the joystick shows its background
    StandIn(mapArea::shCamelArea1);
    Seconds(1);
    EXPECT_EQ(save->coin(), 100);
    engine::Input::Get().ReleaseStick();
    // Slightly longer than the half second between flights, so at least one payment has been made
    // once the finger is lifted.
    Seconds(0.6);
    EXPECT_LT(save->coin(), 100);
}

TEST(BuyZoneFormat, CompactPrices) {
    // Prices below 10000 are written in full, larger ones with at most one decimal. Rounding
    // happens after the unit is chosen, so 999999 becomes 1000k and not 1M, and 1.25 million
    // becomes 1.3M.
    const std::pair<int, const char*> cases[] = {{0, "0"},         {9999, "9999"},    {10000, "10k"},
                                                 {12500, "12.5k"}, {999999, "1000k"}, {1000000, "1M"},
                                                 {2000000, "2M"},  {1250000, "1.3M"}};
    for (const auto& [price, text] : cases)
        EXPECT_EQ(BuyWithCoin::ConvertCurencyFormat(price), text) << price;
}

TEST(BuyZoneFill, NothingDueDrawsAnEmptyBar) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Zone");
    auto* z = go->AddComponent<BuyWithCoin>();
    auto* bar = go->AddComponent<engine::SpriteRenderer>();
    z->filler = bar;
    z->buyPrice = 0;
    // With nothing paid and nothing due the share would be 0 / 0, and the bar must come out as 0
    // rather than as not a number.
    z->UpdateHeightBasedOnAmount(0);
    EXPECT_EQ(bar->size.y, 0.0f);
    z->buyPrice = 750;
    // buyPrice is what remains, so the total is 250 + 750 and the share 0.25.
    z->UpdateHeightBasedOnAmount(250);
    EXPECT_FLOAT_EQ(bar->size.y, 0.25f * BuyWithCoin::kFullFillHeight);
}

}  // namespace
