/*
 * Sells universal seeds, opens the store at a scroll position and runs the daily specials from
 * state kept in the save. Opening the store leads to setupSpecials, which either starts a new
 * rotation or redraws the offers from the saved indexes and claim flags. Each claim changes the
 * save first and then calls setupSpecials again, so the screen follows the save rather than the
 * tap. Coin and seed setters take differences, so a cost is passed as a negative number.
 * Advertisement rewards arrive in callbacks, which look up the store and the save afresh.
 */
#include "trade/StoreManager.h"

#include <string>

#include "backend/AdsManager.h"
#include "core/DailyReminder.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/NotEnoughSeedsWindow.h"
#include "trade/SeedsWindow.h"
#include "trade/StoreWindow.h"

using namespace Assets::Brimvale::Scripts::UI;

namespace {

// Looks the save up on each call and reports when it is absent; callers must still test for null.
GameSavedDataManager* Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) MissingReference("GameSavedDataManager");
    return save;
}

UIManager* Ui() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) MissingReference("UIManager.UI");
    return ui;
}

void ButtonSound() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

void Event(const std::string& name) {
    GameAnalytics::NewDesignEvent(name);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}

engine::DateTime Now() {
    return TimeDifferenceManager::UtcNow();
}

// Unlike Ui(), a missing UI manager counts as "not open" here and is not reported.
bool StoreOpen() {
    UIManager* ui = UIManager::UI.get();
    return ui && ui->CheckScreenActiveState<StoreWindow>();
}

// Reads a settings list with an index that comes from the save, so a list shorter than the saved
// index gives 0 and an error line instead of a read past the end.
int At(const std::vector<int>& list, int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    engine::Debug::LogError(std::string("StoreManager: no ") + what + " at index " + std::to_string(index));
    return 0;
}

// The object version returns null for a bad index without an error line; callers skip the object
// then.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

// Thresholds are inclusive and must ascend. With {40, 75, 99}, rolls 0 to 40 give 0, 41 to 75 give
// 1 and 76 to 99 give 2, so the first variant has 41 chances in 100. A last threshold below 99
// would leave some rolls at -1.
int StoreManager::PickIndex(const std::vector<int>& thresholds, int r) {
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] >= r) return static_cast<int>(i);
    return -1;
}

void StoreManager::Awake() {
    // NewRotation calls delaySave by this name through Invoke, so the text must match there.
    RegisterMethod("delaySave", [this] { delaySave(); });
}

// ---------------------------------------------------------------------------------------------
// Seeds

void StoreManager::BuyUnversalSeeds(int price, int quantity) {
    GameSavedDataManager* save = Save();
    if (!save) return;
    // A balance equal to the price is enough. On a shortage nothing has been changed yet when the
    // popup opens.
    if (save->coin() < price) {
        if (UIManager* ui = Ui()) ui->OpenWindow<NotEnoughCoinWindow>();
        return;
    }
    save->set_coin(-price);
    save->set_universalSeed(quantity);
    upgradeTexts();
    SeedsAdded();
}

void StoreManager::BuyUnversalSeedsWithAd() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    // The advertisement ends later, so the callback holds a Ref instead of a bare this and gives
    // nothing if the store or the save is gone by then.
    engine::Ref<StoreManager> self(this);
    ads->ShowRewarded([self] {
        StoreManager* store = self.get();
        GameSavedDataManager* save = Save();
        if (!store || !save) return;
        save->set_universalSeed(kAdSeeds);
        store->upgradeTexts();
        store->SeedsAdded();
        Event("Rewarded Triggered : Free Seeds");
    });
}

// The fly-effect overlay and the seed shop's effect; back to the HUD from the seeds shortage.
void StoreManager::SeedsAdded() {
    UIManager* ui = Ui();
    if (!ui) return;
    if (UIAnimationWindow* fly = ui->GetWindow<UIAnimationWindow>()) fly->gameObject().SetActive(true);
    if (SeedsWindow* shop = ui->GetWindow<SeedsWindow>()) {
        if (engine::GameObject* vfx = shop->SeedVfx.get()) {
            vfx->SetActive(false);  // from its start again
            vfx->SetActive(true);
        }
    }
    // Leaves the shortage popup only if it is the active screen; a purchase made from the store or
    // the seed shop stays where it is.
    if (ui->CheckScreenActiveState<NotEnoughSeedsWindow>()) ui->OpenWindow<GameWindow>();
}

// ---------------------------------------------------------------------------------------------
// Opening the store on a section

void StoreManager::OpenStoreAt(float scroll) {
    // The scroll position is set before the window opens. 1 is the top of the content (daily
    // specials) and 0 the bottom (coins and gems).
    if (engine::ScrollRect* view = scrollRectShop.get()) view->set_verticalNormalizedPosition(scroll);
    if (UIManager* ui = Ui()) ui->OpenWindow<StoreWindow>();
}

void StoreManager::openShopToDailySpecials() {
    upgradeTexts();
    if (engine::ScrollRect* view = scrollRectShop.get()) view->set_verticalNormalizedPosition(1);
    ButtonSound();
    if (UIManager* ui = Ui()) ui->OpenWindow<StoreWindow>();
}

void StoreManager::openShopToCoin() {
    upgradeTexts();
    // With the store already open, neither the scroll position nor the screen changes and no sound
    // plays; only the texts are refreshed.
    if (StoreOpen()) return;
    OpenStoreAt(0);
    ButtonSound();
}

void StoreManager::openShopToGem() {
    openShopToCoin();  // coins and gems share the bottom of the store
}

void StoreManager::openShopToSkipIts() {
    upgradeTexts();
    OpenStoreAt(0.45f);
    ButtonSound();
}

void StoreManager::openShopToSeeds() {
    UIManager* ui = Ui();
    if (ui && !ui->CheckScreenActiveState<SeedsWindow>()) ui->OpenWindow<SeedsWindow>();
}

void StoreManager::upgradeTexts() {
    if (GameManager* hub = GameManager::instance.get())
        hub->updateTexts();
    else
        MissingReference("GameManager.instance");
}

void StoreManager::delaySave() {
    if (GameSavedDataManager* save = Save()) save->saveStoreSpecials();
}

// ---------------------------------------------------------------------------------------------
// The daily specials

void StoreManager::OnActivateStore() {
    upgradeTexts();
    setupSpecials();
}

void StoreManager::setupSpecials() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    const auto timer = save->dailySpecialTimer();
    // No stamp, an empty one and "0" all mean that no rotation has started.
    bool none = !timer || timer->empty() || *timer == "0";
    if (!none) {
        if (auto start = engine::DateTime::FromBinaryText(*timer)) {
            oldfreedate = *start;
        } else {
            engine::Debug::LogWarning("StoreManager: the specials' rotation stamp \"" + *timer +
                                      "\" cannot be read; a new rotation starts");
            none = true;
        }
    }
    // The end is exclusive: a rotation started at 08:00 is still current at 19:59 and is replaced
    // at 20:00. NewRotation calls back into this method, and inSetup_ stops that inner call from
    // rolling again.
    if (none || !(Now() < oldfreedate.AddHours(kRotationHours))) {
        // A rotation just started is current; a clock that says otherwise must not loop.
        if (inSetup_) return;
        inSetup_ = true;
        NewRotation();
        inSetup_ = false;
        return;
    }

    // All claimed marks are cleared first, because the indexes may have changed since the last
    // draw; only the marks that apply now are shown again below.
    Show(CoinsSpecialClaimed, false);
    for (const auto& claimed : UpgradesSpecialClaimed) Show(claimed, false);

    const int coinIndex = save->dailyCoinIndex();
    if (save->dailyCoinclaim() == 1) {
        Show(CoinsSpecialClaimed, true);
        // Uses the same split as the buttons below: gifts 0 to 3 are the ones paid with an
        // advertisement.
        Show(claimedVideoBTN, coinIndex <= 3);
    } else {
        Show(videoBTN, coinIndex <= 3);  // the low gifts cost an advertisement
        Show(freeBTN, coinIndex > 3);
    }
    if (engine::Text* text = CoinsSpecial.get()) text->text = std::to_string(CoinReward());

    const int upgradeIndex = save->dailyUpgradeIndex();
    if (save->dailyUpgradeclaim() == 1)
        if (engine::GameObject* claimed = At(UpgradesSpecialClaimed, upgradeIndex)) claimed->SetActive(true);
    // One seed pack is visible at a time, so all are hidden before the saved one is shown. An
    // index outside the list leaves none visible.
    for (const auto& offer : UpgradesSpecial) Show(offer, false);
    if (engine::GameObject* offer = At(UpgradesSpecial, upgradeIndex)) offer->SetActive(true);

    // The upgrade claim is also taken by the 500 coins, so claiming those together with the coin
    // gift is enough to bring up the refresh button.
    const bool bothClaimed = save->dailyCoinclaim() == 1 && save->dailyUpgradeclaim() == 1;
    if (engine::Image* bg = dailySpecialsBG.get()) {
        bg->spriteId = bothClaimed ? dailySpecialsBGRefresh : dailySpecialsBGDefault;
        engine::Vector2 size;
        if (engine::Image::SpriteSize(bg->spriteId, size)) bg->SetNativeSize();  // sized once its sprite is loaded
    }
    Show(refreshSpecials, bothClaimed);
}

void StoreManager::NewRotation() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    const engine::DateTime now = Now();
    // The start is rebuilt from its ticks with the UTC kind because the binary form stores the
    // kind along with the time.
    save->set_dailySpecialTimer(engine::DateTime(now.Ticks(), engine::DateTimeKind::Utc).ToBinaryText());
    SetPushNotification();

    const int coinRoll = engine::Random::Range(0, 100);
    const int coinIndex = PickIndex(freeProbabilty, coinRoll);
    // When no threshold reaches the roll, the previous index and its claim flag both stay as they
    // were.
    if (coinIndex >= 0) {
        save->set_dailyCoinIndex(coinIndex);
        save->set_dailyCoinclaim(0);
    }
    const int upgradeRoll = engine::Random::Range(0, 100);
    const int upgradeIndex = PickIndex(upgradeProbabilty, upgradeRoll);
    if (upgradeIndex >= 0) {
        save->set_dailyUpgradeIndex(upgradeIndex);
        save->set_dailyUpgradeclaim(0);
    }

    // The new indexes and claim flags are set in memory now and written by delaySave after this
    // delay.
    Invoke("delaySave", 1);
    if (engine::Image* bg = dailySpecialsBG.get()) bg->spriteId = dailySpecialsBGDefault;
    Show(refreshSpecials, false);
    // Draws the new offers. It must come after the stamp is set, or setupSpecials would still
    // judge by the old rotation's start.
    setupSpecials();
}

void StoreManager::SetPushNotification() {
    const DailyReminder texts{dailyNotificationTitle_English, dailyNotificationMessage_English,
                              dailyNotificationTitle_Arabic, dailyNotificationMessage_Arabic};
    // The reminder is due when this rotation ends, kRotationHours from now, and is passed as
    // ticks.
    texts.Schedule("StoreManager", Now().AddHours(kRotationHours).Ticks());
}

int StoreManager::CoinReward() const {
    // Does not report a missing save; the reward is then simply 0.
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return save ? At(specialCoinRewards, save->dailyCoinIndex(), "coin gift") : 0;
}

void StoreManager::buyDailySpecialCoin() {
    GameSavedDataManager* save = Save();
    // This check makes the gift single-use per rotation, for the free button and for the
    // advertisement path that also ends here.
    if (!save || save->dailyCoinclaim() == 1) return;
    ButtonSound();
    save->set_dailyCoinclaim(1);
    Show(coinLeftEffect, true);
    const int amount = CoinReward();
    save->set_coin(amount);
    Event("Rewarded Triggered : Free Coins");
    Event("Store:DailySpecials:Coins" + std::to_string(amount) + ":Free_Tap");
    upgradeTexts();
    // Comes last because setupSpecials may start a new rotation if the 12 hours ran out meanwhile,
    // which would change the index the reward was read from.
    setupSpecials();
}

void StoreManager::buyDailySpecialUpgrade() {
    GameSavedDataManager* save = Save();
    if (!save || save->dailyUpgradeclaim() == 1) return;
    ButtonSound();
    // The same index selects the pack's seeds and its price, so both lists must run in parallel.
    const int i = save->dailyUpgradeIndex();
    const int seeds = At(specialSeedsCapacity, i, "seed pack");
    const int cost = At(specialSeedsCost, i, "seed pack price");
    const std::string name = "Store:DailySpecials:Seeds" + std::to_string(seeds);
    Event(name + ":Buy_Tap");
    if (save->coin() < cost) {
        Event(name + ":Buy_UnSucessfulNotEnoughCoins");
        if (UIManager* ui = Ui()) ui->OpenWindow<NotEnoughCoinWindow>();
        return;
    }
    // The claim is taken only after the coin check, so a player who is short of coins can return
    // and buy the pack in the same rotation.
    save->set_dailyUpgradeclaim(1);
    save->set_universalSeed(seeds);
    save->set_coin(-cost);
    Event(name + ":Buy_Successful");
    upgradeTexts();
    setupSpecials();
}

void StoreManager::watchAdCoin(int btnType) {
    GameSavedDataManager* save = Save();
    if (!save) return;
    // The 500 coins take the seed pack's claim: once the pack is claimed they are gone too.
    if (btnType == 1 && save->dailyUpgradeclaim() == 1) return;
    Event(btnType == 1 ? std::string("Store:DailySpecials:Coins500:RAD:Tap")
                       : "Store:DailySpecials:Coins" + std::to_string(CoinReward()) + ":RAD:Tap");
    // Remembers which offer was tapped until the reward arrives; AdCoinsRewarded branches on it.
    coinRVAmount = btnType;
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    engine::Ref<StoreManager> self(this);
    ads->ShowRewarded([self] {
        if (StoreManager* store = self.get()) store->AdCoinsRewarded();
    });
}

void StoreManager::AdCoinsRewarded() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    // The 500 coins are paid right here and use up the seed pack's claim. Any other value pays the
    // coin gift through buyDailySpecialCoin, which checks and sets the gift's own claim.
    if (coinRVAmount == 1) {
        if (save->dailyUpgradeclaim() == 1) return;  // claimed while the advertisement ran
        save->set_dailyUpgradeclaim(1);
        Show(coinCenterEffect, true);
        save->set_coin(kAdCoins);
        const std::string name = "Store:DailySpecials:InApp:Coins" + std::to_string(kAdCoins);
        Event(name + ":Buy_Tap");
        Event(name + ":Buy_Successful");
        upgradeTexts();
        setupSpecials();
        Event("Store:DailySpecials:Coins500:RAD:Displayed");
        return;
    }
    Event("Store:DailySpecials:Coins" + std::to_string(CoinReward()) + ":RAD:Displayed");
    buyDailySpecialCoin();
}

void StoreManager::watchAdRefreshSpecials() {
    ButtonSound();
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    engine::Ref<StoreManager> self(this);
    ads->ShowRewarded([self] {
        // Replaces the rotation without asking whether the old one has ended, so the 12 hours
        // start again from the reward.
        if (StoreManager* store = self.get()) store->NewRotation();
    });
}
