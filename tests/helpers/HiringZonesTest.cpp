// Hiring in the world: the stand-still ring (windows, direct hire) and the coin-by-coin zone.
#include <gtest/gtest.h>

#include "core/PrefManager.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "helpers/HelperPurchasingZone.h"
#include "helpers/HelperUpgradeWindow.h"
#include "helpers/HelpersHiringWindow.h"
#include "helpers/HiringWithZones.h"
#include "helpers/UpgradeTab.h"
#include "tests/helpers/HiringTestWorld.h"
#include "trade/NotEnoughCoinWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::HelperUpgradeWindow;
using Assets::Brimvale::Scripts::UI::HelpersHiringWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;

constexpr engine::Vector3 kAway{50, 0, -50};

class HiringZonesTest : public helpers_test::HiringTestWorld {
protected:
    void SetUp() override {
        HiringTestWorld::SetUp();
        PutPlayer(kAway);
        Seconds(0.2);
    }
    void PutPlayer(engine::Vector3 at) { player->transform().set_position(at); }
    void StandOn(engine::GameObject& zone) { PutPlayer(zone.transform().position()); }
    // Input held while the player cannot walk: the player "moves" on the spot.
    void MoveOnTheSpot() {
        // Speed 0 keeps the player on the ring while the held stick still counts as movement.
        // Releasing the stick later does not bring the speed back, so the test goes on moving the
        // player by setting its position.
        player->speed = 0;
        engine::Input::Get().SetStick({1, 0});
    }
    void Coins(int n) { save->data().currencyXPData.coin = n; }
    void Close() { ui().CloseAllOpenWindows(); }
};

class RingTest : public HiringZonesTest {
protected:
    void SetUp() override {
        HiringZonesTest::SetUp();
        save->setAreaUnlockStatue(mapArea::shCamelArea1);
        reg->CheckTabsStatus();
        tab = reg->shCamelHerdingHelperTab.get();
        ring = tab->buyComponent->GetComponent<HiringWithZones>();
    }
    UpgradeTab* tab = nullptr;
    HiringWithZones* ring = nullptr;
};

TEST_F(RingTest, LeavingBeforeTheRingIsFullResetsItAndOpensNothing) {
    StandOn(ring->gameObject());
    // 0.3 s is part of a fill. The full second away that follows is longer than a whole fill, so a
    // ring that kept running would have opened the window.
    Seconds(0.3);
    EXPECT_GT(ring->FillAmount(), 0.f);
    PutPlayer(kAway);
    Seconds(1);
    EXPECT_EQ(ring->FillAmount(), 0.f);
    EXPECT_FALSE(Open<HelpersHiringWindow>());

    StandOn(ring->gameObject());  // a new visit starts over
    Seconds(0.7);
    EXPECT_TRUE(Open<HelpersHiringWindow>());
    auto* w = ui().GetWindow<HelpersHiringWindow>();
    EXPECT_EQ(w->upgrade.get(), tab);
    EXPECT_EQ(w->index, 2);
    EXPECT_EQ(w->buyPrice, tab->buyPrice);
}

TEST_F(RingTest, FillsOncePerVisitAndMovingAfterItBeganDoesNotStopIt) {
    MoveOnTheSpot();
    StandOn(ring->gameObject());
    Seconds(1);
    EXPECT_EQ(ring->FillAmount(), 0.f) << "no fill starts while the player moves";

    engine::Input::Get().ReleaseStick();
    // A few frames of standing still start the fill; after that the held stick no longer stops it,
    // and the window opens within the next 0.6 s.
    Frames(3);
    MoveOnTheSpot();
    Seconds(0.6);
    EXPECT_TRUE(Open<HelpersHiringWindow>());

    Close();
    engine::Input::Get().ReleaseStick();
    Seconds(1.5);
    EXPECT_FALSE(Open<HelpersHiringWindow>()) << "spent until the player leaves";

    // Leaving re-arms the ring. The unlock is set before the return because the ring's choice of
    // window depends on whether the kind is already hired.
    PutPlayer(kAway);
    Seconds(0.2);
    save->setUpgradeUnlockStatue(UpgradeID::herdingHelper);
    reg->CheckTabsStatus();
    StandOn(ring->gameObject());
    Seconds(0.7);
    EXPECT_TRUE(Open<HelperUpgradeWindow>()) << "a hired kind opens its upgrade panel";
}

TEST_F(RingTest, DirectHireFliesAThousandCoinsAndBuysOneAndAHalfSecondsLater) {
    ring->hireDirectly = true;
    const int price = tab->buyPrice;
    ASSERT_GT(price, 0);
    Coins(price + 10);
    StandOn(ring->gameObject());
    Seconds(0.6);  // full
    // At 0.6 + 1.3 = 1.9 s after arrival nothing is bought yet, and at 2.2 s it is, which brackets
    // the delay that follows a full ring.
    Seconds(1.3);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::herdingHelper), 0);
    int coinItems = 0;
    for (auto& pool : hub->poolManager->itemPools)
        if (pool.itemType == ItemType::coin) coinItems = static_cast<int>(pool.gameItemList.size());
    EXPECT_GE(coinItems, HiringWithZones::kDirectHireCoins);

    Seconds(0.3);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::herdingHelper), 1);
    EXPECT_EQ(save->coin(), 10);
    EXPECT_FALSE(ring->gameObject().activeSelf());
    EXPECT_TRUE(reg->shCamelHerdingHelper->activeSelf());
    EXPECT_EQ(tab->currentState, UpgradeTab::states::upgrade);
}

TEST_F(RingTest, DirectHireWithTooFewCoinsOpensTheShortageWindowAndCharges_Nothing) {
    ring->hireDirectly = true;
    Coins(tab->buyPrice - 1);
    StandOn(ring->gameObject());
    // 2.5 s outlasts the 2.2 s within which a paid direct hire completes, so a late charge would
    // be caught too.
    Seconds(2.5);
    EXPECT_TRUE(Open<NotEnoughCoinWindow>());
    EXPECT_EQ(save->coin(), tab->buyPrice - 1);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::herdingHelper), 0);
    EXPECT_TRUE(ring->gameObject().activeSelf());
}

class CoinZoneTest : public HiringZonesTest {
protected:
    void SetUp() override {
        HiringZonesTest::SetUp();
        tab = hub->upgradeManager->milkHelperTab.get();
        tab->gameObject().SetActive(true);
        tab->buyPrice = 50;
        zone = tab->buyComponent->GetComponent<HelperPurchasingZone>();
        zone->CoinCheck = {1000};
        zone->MaxCoinToMove = 50;  // 20 a payment
        // Runs last so that the zone restarts with the price of 50 and the payment size set above.
        // These values make the payments 20, 20 and 10.
        tab->DisableAndEnableZone();
    }
    // The -1 default tells a key that was never written from the 0 left behind by a completed
    // purchase.
    int Stored() { return engine::PlayerPrefs::GetInt(zone->paidPriceKey, -1); }
    int SavedBalance() {
        // Looks in the written currency text, not in the save manager's memory. The searched key
        // is 7 characters long, so stoi starts right at the number: "coin":980 gives 980. Without
        // the key the result is -1.
        const std::string text = PrefManager::currencyData();
        const auto at = text.find("\"coin\":");
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 7));
    }
    UpgradeTab* tab = nullptr;
    HelperPurchasingZone* zone = nullptr;
};

TEST_F(CoinZoneTest, PaysTwentyEveryHalfSecondAndTheRestLastThenGrants) {
    Coins(1000);
    StandOn(zone->gameObject());
    Seconds(0.1);
    EXPECT_EQ(zone->pricePaid, 20);
    Seconds(0.5);
    EXPECT_EQ(zone->pricePaid, 40);
    Seconds(0.5);
    // Just 10 of the 50 remained, so the last payment is cut from 20 to 10, and 1000 - 50 leaves
    // 950.
    EXPECT_EQ(zone->pricePaid, 50);
    EXPECT_EQ(save->coin(), 950);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::milker1), 0) << "granted 0.3 s after the last payment";
    Seconds(0.4);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::milker1), 1);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(SavedBalance(), 950);
    EXPECT_FALSE(zone->gameObject().activeSelf());
    EXPECT_FALSE(SoundManager::SM->played);
}

TEST_F(CoinZoneTest, SevenCoinsPaySevenThenTheShortageWindowOncePerVisit) {
    Coins(7);
    StandOn(zone->gameObject());
    // 7 is less than one payment of 20, so the whole balance goes; the next payment time finds
    // nothing left and opens the shortage window.
    Seconds(0.1);
    EXPECT_EQ(zone->pricePaid, 7);
    Seconds(0.5);
    EXPECT_TRUE(Open<NotEnoughCoinWindow>());
    EXPECT_EQ(Stored(), 7);
    EXPECT_EQ(SavedBalance(), 0) << "the lowered balance is written with the paid part";
    Close();
    Seconds(1.5);
    EXPECT_FALSE(Open<NotEnoughCoinWindow>());
}

TEST_F(CoinZoneTest, LeavingOrARestartContinuesFromTheStoredPart) {
    Coins(1000);
    StandOn(zone->gameObject());
    Seconds(0.1);
    EXPECT_TRUE(SoundManager::SM->played);
    PutPlayer(kAway);
    Seconds(0.2);
    EXPECT_EQ(Stored(), 20);
    EXPECT_EQ(SavedBalance(), 980);
    EXPECT_FALSE(SoundManager::SM->played) << "leaving stops the buying sound";

    // Setup takes the full price and subtracts the stored part: 50 - 20 leaves 30 to pay, and the
    // bar starts at 20/50, or 0.4 of its height. pricePaid goes on from 20, so one more payment
    // makes 40.
    zone->Setup(50);  // what the next start does
    EXPECT_EQ(zone->buyPrice, 30);
    EXPECT_FLOAT_EQ(zone->filler->size.y, 20.f / 50.f * HelperPurchasingZone::kBarHeight);
    StandOn(zone->gameObject());
    Seconds(0.5);  // the next payment time
    EXPECT_EQ(zone->pricePaid, 40);
}

TEST_F(CoinZoneTest, NoFittingThresholdPaysOneCoinFromTwoAndNothingFromOne) {
    zone->CoinCheck = {10};
    // With a price of 50 and a threshold of 10 no payment size fits, so one coin is paid at a
    // time, provided a coin stays behind: from 1 nothing goes, from 2 one goes.
    zone->Setup(50);
    Coins(1);
    StandOn(zone->gameObject());
    Seconds(0.6);
    EXPECT_EQ(zone->pricePaid, 0);
    EXPECT_EQ(save->coin(), 1);
    Coins(2);
    Seconds(0.5);
    EXPECT_EQ(zone->pricePaid, 1);
}

}  // namespace
