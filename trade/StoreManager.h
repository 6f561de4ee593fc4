#pragma once
// The store's logic (the game manager's storeManager): universal seeds for coins or an
// advertisement, opening the store screen on a section, and the daily specials. The specials run
// in rotations of 12 hours of server-corrected time, each started when the store opens after the
// last one ended (or for an advertisement): a coin gift (free or for an advertisement), a seed
// pack for coins, 500 coins for an advertisement that takes the seed pack's claim, and a refresh
// once both offers are claimed. Every new rotation schedules a reminder for when it ends.
//
// The rotation's start is kept as the decimal text of the date-time's binary form; "0" or empty
// means no rotation yet, and a text that does not parse counts as none (with a warning).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class StoreManager : public engine::Component {
  public:
    static constexpr const char* kShopKey = "Shop";  // 1 once the store screen has been opened
    static constexpr int kAdSeeds = 90;
    static constexpr int kAdCoins = 500;
    static constexpr int kRotationHours = 12;

    // --- scene settings ---
    engine::Ref<engine::ScrollRect> scrollRectShop;
    engine::Ref<engine::Text> CoinsSpecial;
    engine::Ref<engine::GameObject> freeBTN, videoBTN, claimedVideoBTN, CoinsSpecialClaimed, refreshSpecials;
    engine::Ref<engine::Image> dailySpecialsBG;
    std::string dailySpecialsBGRefresh, dailySpecialsBGDefault;  // sprite ids
    std::vector<int> freeProbabilty, specialCoinRewards;         // by coin-gift index; coins
    std::vector<engine::Ref<engine::GameObject>> UpgradesSpecial, UpgradesSpecialClaimed;
    std::vector<int> upgradeProbabilty, specialSeedsCapacity, specialSeedsCost;  // by seed-pack index
    engine::Ref<engine::GameObject> coinLeftEffect, coinCenterEffect;
    std::vector<std::string> dailyNotificationTitle_English, dailyNotificationMessage_English,
        dailyNotificationTitle_Arabic, dailyNotificationMessage_Arabic;

    // --- state ---
    engine::DateTime oldfreedate;  // start of the current rotation
    int coinRVAmount = 0;          // the advertisement offer tapped last: 0 the coin gift, 1 the 500 coins

    // The first index whose threshold reaches r; -1 when none does.
    static int PickIndex(const std::vector<int>& thresholds, int r);

    void Awake() override;

    void BuyUnversalSeeds(int price, int quantity);
    void BuyUnversalSeedsWithAd();

    void openShopToDailySpecials();
    void openShopToSeeds();
    void openShopToCoin();
    void openShopToGem();
    void openShopToSkipIts();

    void OnActivateStore();  // the store screen opened
    void buyDailySpecialCoin();
    void buyDailySpecialUpgrade();
    void watchAdCoin(int btnType);
    void watchAdRefreshSpecials();
    void upgradeTexts();
    void delaySave();
    void buySkipItsWithAd() {}
    void buySkipItsWithAdNotEnoughSkipIts() {}

  private:
    void setupSpecials();
    void NewRotation();
    void SetPushNotification();
    void AdCoinsRewarded();
    void SeedsAdded();
    void OpenStoreAt(float scroll);
    int CoinReward() const;

    bool inSetup_ = false;
};
