// The hub's timed offers in the farm: the store's daily coin claim and the free-gift cycle, driven
// by button presses and the game clock.
#include <gtest/gtest.h>

#include <string>

#include "backend/AdsManager.h"
#include "backend/RewardedAdController.h"
#include "core/FreeRVWindow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/StoreWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::FreeRVWindow;
using Assets::Brimvale::Scripts::UI::StoreWindow;

// Claims an offer through its button, checks the balance and the labels, then jumps the simulated
// clock to where the offer should return. Balances and the gift index are read from the save,
// while buttons and timers are read from the hub. Each test loads the farm itself, as SetUp
// doesn't.
class HubOffersFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
    }
    // Needs every parent active too, so a button inside a closed window counts as hidden, as does
    // a null reference.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    // The two frames let the farm's updates see the new time before anything is checked.
    void Jump(double seconds) {
        w().simulatedClock()->Jump(seconds);
        Frames(2);
    }
};

TEST_F(HubOffersFarmTest, DailyCoinsPayOncePerDayAndShowTheCountdownUntilTheNext) {
    LoadFarm();
    ASSERT_TRUE(engine::ui::press("StoreBtn"));
    Frames(2);
    ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<StoreWindow>());
    EXPECT_TRUE(Shown(hub->claimGreenCoins)) << "never claimed: due";
    EXPECT_TRUE(Shown(hub->freeCoins));
    EXPECT_FALSE(Shown(hub->claimGreyCoins));
    EXPECT_FALSE(Shown(hub->timeCoins));

    const int coins = save->coin();
    ASSERT_TRUE(engine::ui::press("DailyCoins/ClaimGreenCoins"));
    Frames(2);
    EXPECT_EQ(save->coin(), coins + GameManager::kDailyCoins);
    EXPECT_TRUE(Shown(hub->claimGreyCoins));
    EXPECT_TRUE(Shown(hub->timeCoins));
    EXPECT_FALSE(Shown(hub->claimGreenCoins));
    // The prefix accepts 23:59:50 to 23:59:59, leaving room for the frames run since the claim.
    EXPECT_TRUE(TextOf(hub->CoinsTimer).starts_with("23:59:5")) << TextOf(hub->CoinsTimer);
    EXPECT_FALSE(engine::ui::press("DailyCoins/ClaimGreenCoins")) << "hidden until the next day";
    EXPECT_FALSE(engine::ui::press("DailyCoins/ClaimGreyCoins")) << "the grey button only shows the wait";
    Frames(2);
    EXPECT_EQ(save->coin(), coins + GameManager::kDailyCoins);
    EXPECT_TRUE(Shown(hub->claimGreenGems)) << "the gems run on their own stamp";

    // Leaves about 70 seconds of the day, so the label reads just under 00:01:10. The next jump of
    // 80 lands some ten seconds past the full day.
    Jump(24 * 3600 - 70);
    EXPECT_TRUE(Shown(hub->claimGreyCoins));
    EXPECT_TRUE(TextOf(hub->CoinsTimer).starts_with("00:01:")) << TextOf(hub->CoinsTimer);
    Jump(80);
    EXPECT_TRUE(Shown(hub->claimGreenCoins)) << "a day later the claim is due again";
    ASSERT_TRUE(engine::ui::press("DailyCoins/ClaimGreenCoins"));
    Frames(2);
    EXPECT_EQ(save->coin(), coins + 2 * GameManager::kDailyCoins);
}

TEST_F(HubOffersFarmTest, FreeGiftPopupPaysItsGiftAndRenewsAfterTheDelay) {
    LoadFarm();
    EXPECT_TRUE(TextOf(hub->freeRvTimer).starts_with("05:59:5")) << TextOf(hub->freeRvTimer);
    ASSERT_TRUE(engine::ui::press("FreeGiftBtn"));
    Frames(2);
    ASSERT_TRUE(Shown(hub->freeRvPopUp));
    EXPECT_TRUE(TextOf(hub->freeRVPopupTimer).starts_with("05:59:")) << TextOf(hub->freeRVPopupTimer);

    auto* gifts = w().FindObjectOfType<FreeRVWindow>(true);
    ASSERT_NE(gifts, nullptr);
    // Read before the advertisement is watched, while the save's index still points at the first
    // gift.
    const int first = gifts->freeRvRewards.at(0);
    const int coins = save->coin();
    const int gems = save->gem();
    RewardedAdController* ad = AdsManager::instance ? AdsManager::instance->rewardedAdController.get() : nullptr;
    ASSERT_NE(ad, nullptr);
    // Waits at most 1200 frames for the advertisement, so one that doesn't load ends in the
    // assertion below, not an endless loop.
    for (int i = 0; i < 60 * 20 && !ad->adStatus(); ++i) Frames(1);
    ASSERT_TRUE(ad->adStatus()) << "an advertisement to watch";
    ASSERT_TRUE(engine::ui::press("FreeRVWindow/Popup/WatchAdBtn"));
    // The index moving from 0 to 1 is the sign that the gift was given, so balances are compared
    // only afterwards.
    for (int i = 0; i < 60 * 20 && save->freeRewardRVIndex() == 0; ++i) Frames(1);
    ASSERT_EQ(save->freeRewardRVIndex(), 1);
    // The amount decides the currency: above 50 is paid in coins, 50 or less in gems.
    if (first > 50)
        EXPECT_EQ(save->coin(), coins + first);
    else
        EXPECT_EQ(save->gem(), gems + first);

    // The delay is in hours, so six would be 21600 seconds. Part of the cycle has already run, so
    // a whole delay carries the clock past its end.
    Jump(hub->freeRewardDelay * 3600.0);
    EXPECT_EQ(save->freeRewardRVIndex(), 0) << "a new cycle offers the first gift again";
    EXPECT_TRUE(TextOf(hub->freeRvTimer).starts_with("05:59:5")) << TextOf(hub->freeRvTimer);
}

}  // namespace
