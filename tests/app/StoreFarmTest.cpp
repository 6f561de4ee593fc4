// The store and the shortage popups of the whole farm: the daily specials' rotation with its
// reminders, the rolls, the claims, the seeds, and the coin, gem and seeds popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/AdsManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/FreeCoinsBooster.h"
#include "core/FreeGems.h"
#include "core/GameAnalytics.h"
#include "core/GameLocalization.h"
#include "core/GameValues.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/ads/AdNetwork.h"
#include "platform/notify/LocalNotifications.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/NotEnoughGemWindow.h"
#include "trade/NotEnoughSeedsWindow.h"
#include "trade/StoreManager.h"
#include "trade/StoreWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Plays the store and its shortage popups in a loaded farm with a simulated clock. Start sets the
// clock, loads the farm and fetches the store and its window, so it must run before the helpers
// that use them. Opening the store is what begins a rotation when none is running or twelve hours
// have passed; tests that need a given offer therefore open it once and then write the saved
// indexes and claims. Taps go through the real buttons, and results are read from the save, the
// visible objects, the scheduled reminders and the analytics journal. Direct calls on the store
// check that a spent offer is refused even without its button.
class StoreFarmTest : public app_test::HudFarmWorld {
  protected:
    // Reminders and the analytics journal are reached through static functions, not through the
    // farm, so they are reset here; otherwise the counts and event checks could see what an
    // earlier test left.
    void SetUp() override {
        HudFarmWorld::SetUp();
        platform::LocalNotifications::Configure({});
        GameAnalytics::Reset();
    }
    void Start() {
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2025, 1, 1, 10, 0, 0));
        save->set_tutorialCompleted(1);
        save->set_TaskCounter(2);
        LoadFarm();
        save->set_tutorialCompleted(1);
        engine::Input::Get().ReleaseStick();
        store = hub->storeManager.get();
        window = hub->uiManager->GetWindow<StoreWindow>();
        ASSERT_TRUE(store && window);
    }
    // Builds the name path from the root down by putting each parent in front, because the press
    // function finds its target by such a path.
    static std::string PathOf(const engine::GameObject& go) {
        std::string path = go.name;
        for (engine::Transform* t = go.transform().parent(); t; t = t->parent())
            path = t->gameObject().name + "/" + path;
        return path;
    }
    // A tap, acting at once (no frame stepped).
    bool Tap(const engine::GameObject* go) { return go && go->activeInHierarchy() && engine::ui::press(PathOf(*go)); }
    // Looks the button up relative to the given root. A missing or hidden button gives false, so a
    // failed lookup shows up in the caller's assertion.
    bool Tap(const std::string& below, const engine::GameObject& root) {
        engine::Transform* t = root.transform().Find(below);
        return t && Tap(&t->gameObject());
    }
    bool Tap(const std::string& below, const engine::Component& root) { return Tap(below, root.gameObject()); }
    // The store is opened from its button on the HUD, so the HUD must be showing: a test that
    // ended up in a popup has to close it first.
    void OpenStore() {
        ASSERT_TRUE(engine::ui::press("Canvas/HUD/GameWindow/Popup/StoreBtn"));
        ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<StoreWindow>());
    }
    // Half a second passes so that the closing can finish before the HUD is checked.
    void CloseStore() {
        ASSERT_TRUE(Tap("Popup/CloseBtn", *window));
        Seconds(0.5);
        ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
    }
    void CloseCoinPopup() {
        auto* popup = hub->uiManager->GetWindow<NotEnoughCoinWindow>();
        ASSERT_TRUE(popup && Tap("Popup/CloseBtn", *popup));
        Seconds(0.5);
        ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
        ASSERT_FALSE(popup->gameObject().activeSelf());
    }
    void ClockTo(engine::DateTime t) { w().simulatedClock()->SetUtcTicks(t.Ticks()); }
    // Reads back the saved start of the rotation. A missing or unreadable stamp is recorded as a
    // failure and gives a default time, so the caller goes on with a value.
    engine::DateTime Stamp() {
        const auto text = save->dailySpecialTimer();
        EXPECT_TRUE(text);
        auto d = engine::DateTime::FromBinaryText(text.value_or(""));
        EXPECT_TRUE(d) << text.value_or("");
        return d.value_or(engine::DateTime());
    }
    std::vector<platform::ScheduledNotification> Pending() { return platform::LocalNotifications::Shared().pending(); }
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    // The coin setter adds to the balance, hence the difference.
    void SetCoins(int coins) { save->set_coin(coins - save->coin()); }
    // Plays until the advertisement's grant changed what check reads (at most 20 s).
    template <class F>
    void UntilChanged(F check) {
        // The starting value is read here, so the call must come before the grant arrives. The
        // limit is 60 * 20 = 1200 frames. Running out of time reports nothing, which is why
        // callers check the new value themselves.
        const auto before = check();
        for (int i = 0; i < 60 * 20 && check() == before; ++i) Frames(1);
    }
    // Searches the whole journal since SetUp for an exact name. It tells neither how often nor
    // when an event was sent.
    static bool Sent(const std::string& name) {
        const auto& j = GameAnalytics::journal();
        return std::any_of(j.begin(), j.end(), [&](const GameAnalytics::Entry& e) { return e.name == name; });
    }
    engine::GameObject* Pack(int i) { return store->UpgradesSpecial[static_cast<size_t>(i)].get(); }

    StoreManager* store = nullptr;
    StoreWindow* window = nullptr;
};

TEST_F(StoreFarmTest, TheFirstOpeningStartsARotationOfTwelveHoursAndEachRotationSchedulesAReminder) {
    Start();
    // Loading the farm alone must not start a rotation or schedule anything.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreManager::kShopKey, 0), 0);
    EXPECT_TRUE(Pending().empty());
    OpenStore();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoreManager::kShopKey, 0), 1);
    EXPECT_FALSE(hub->uiManager->hud->activeSelf()) << "the HUD hides while the store is open";
    const engine::DateTime start = Stamp();
    // The start is compared with a tolerance of five seconds.
    EXPECT_LT(std::abs((TimeDifferenceManager::UtcNow() - start).TotalSeconds()), 5.0);
    EXPECT_TRUE(store->IsInvoking("delaySave")) << "the rotation's record is saved a second later";
    Seconds(1.1);
    EXPECT_FALSE(store->IsInvoking("delaySave"));

    auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    // The reminder is due exactly when the rotation ends: one begun at 10:00 fires at 22:00.
    EXPECT_EQ(pending[0].fireUtcTicks, start.AddHours(12).Ticks());
    EXPECT_EQ(pending[0].channel, "channel_id");
    const auto& titles = store->dailyNotificationTitle_English;
    // The drawn title is random, so it is looked up in the list and its position used to find the
    // message. This proves that title and message were taken with the same index.
    const auto at = std::find(titles.begin(), titles.end(), pending[0].title);
    ASSERT_NE(at, titles.end());
    EXPECT_EQ(pending[0].text, store->dailyNotificationMessage_English[static_cast<size_t>(at - titles.begin())])
        << "the title's own message";
    const int coinIndex = save->dailyCoinIndex(), packIndex = save->dailyUpgradeIndex();
    // PickIndex gives -1 when no threshold is reached, so both indexes must be checked before one
    // of them is used on the list of packs.
    ASSERT_GE(coinIndex, 0);
    ASSERT_GE(packIndex, 0);
    EXPECT_TRUE(Shown(store->UpgradesSpecial[static_cast<size_t>(packIndex)]));
    CloseStore();
    EXPECT_TRUE(hub->uiManager->hud->activeSelf());

    const std::string timer = *save->dailySpecialTimer();
    // One minute short of twelve hours. The stamp, both indexes and the number of reminders must
    // be unchanged.
    ClockTo(start.AddHours(11).AddMinutes(59));
    OpenStore();
    EXPECT_EQ(*save->dailySpecialTimer(), timer) << "the same rotation";
    EXPECT_EQ(save->dailyCoinIndex(), coinIndex);
    EXPECT_EQ(save->dailyUpgradeIndex(), packIndex);
    EXPECT_EQ(Pending().size(), 1u);
    CloseStore();

    // Changed before the next rotation, because the language is applied when a reminder is
    // scheduled; the one already waiting is not touched.
    hub->gameValues->selectedLanguage = GameValues::Languages::arabic;
    // Exactly twelve hours counts as over. The tap acts without stepping a frame, so the new stamp
    // can be compared to the tick.
    ClockTo(start.AddHours(12));
    OpenStore();
    EXPECT_EQ(Stamp().Ticks(), start.AddHours(12).Ticks()) << "a new rotation";
    pending = Pending();
    ASSERT_EQ(pending.size(), 2u) << "the first reminder stays scheduled";
    EXPECT_EQ(pending[0].fireUtcTicks, start.AddHours(12).Ticks());
    EXPECT_EQ(pending[1].fireUtcTicks, start.AddHours(24).Ticks());
    const auto& arabic = store->dailyNotificationTitle_Arabic;
    EXPECT_NE(std::find(arabic.begin(), arabic.end(), pending[1].title), arabic.end());
}

TEST_F(StoreFarmTest, ARollPicksTheFirstIndexWhoseThresholdReachesIt) {
    struct Case {
        std::vector<int> thresholds;
        int r, index;
    };
    // The thresholds are cumulative and inclusive. With {10, 30, 60, 99}, rolls 0 to 10 give index
    // 0, 11 to 30 give 1, 31 to 60 give 2 and 61 to 99 give 3. A roll above the last threshold, or
    // an empty list, gives -1.
    for (const Case& c : {Case{{10, 30, 60, 99}, 30, 1}, Case{{10, 30, 60, 99}, 0, 0}, Case{{10, 30, 60, 99}, 31, 2},
                          Case{{10, 30, 60, 99}, 99, 3}, Case{{10, 30}, 31, -1}, Case{{}, 0, -1}})
        EXPECT_EQ(StoreManager::PickIndex(c.thresholds, c.r), c.index) << c.r;

    Start();
    // Rolls run from 0 to 99, so a last threshold of 99 means that none of them misses.
    ASSERT_EQ(store->freeProbabilty.back(), 99);
    ASSERT_EQ(store->upgradeProbabilty.back(), 99);
    // The rotation draws the reminder, then the coin gift's roll, then the seed pack's.
    engine::RandomStream replay(7);
    // A separate stream with the same seed predicts the draws. They must be taken here in the
    // store's order and with the same ranges, or the predictions belong to other rolls.
    const int note = replay.Range(0, static_cast<int>(store->dailyNotificationTitle_English.size()));
    const int coinRoll = replay.Range(0, 100), packRoll = replay.Range(0, 100);
    // Seeded after the load and just before the opening, so that no draw made while loading shifts
    // the sequence.
    engine::Random::InitState(7);
    OpenStore();
    EXPECT_EQ(save->dailyCoinIndex(), StoreManager::PickIndex(store->freeProbabilty, coinRoll));
    EXPECT_EQ(save->dailyUpgradeIndex(), StoreManager::PickIndex(store->upgradeProbabilty, packRoll));
    EXPECT_EQ(Pending().back().title, store->dailyNotificationTitle_English[static_cast<size_t>(note)]);
    CloseStore();

    // A roll above every threshold keeps the offer and its claim.
    const int coinIndex = save->dailyCoinIndex(), packIndex = save->dailyUpgradeIndex();
    // Both offers are marked as claimed, so a claim that was reset by mistake would show. A
    // threshold of -1 lies below the lowest roll, 0, so neither list can pick.
    save->set_dailyCoinclaim(1);
    save->set_dailyUpgradeclaim(1);
    store->freeProbabilty = {-1};
    store->upgradeProbabilty = {-1};
    ClockTo(Stamp().AddHours(13));
    OpenStore();
    // Counted with scheduled() because the first reminder was due after twelve hours and the clock
    // now stands at thirteen.
    EXPECT_EQ(platform::LocalNotifications::Shared().scheduled().size(), 2u) << "a new rotation";
    EXPECT_EQ(save->dailyCoinIndex(), coinIndex);
    EXPECT_EQ(save->dailyUpgradeIndex(), packIndex);
    EXPECT_EQ(save->dailyCoinclaim(), 1);
    EXPECT_EQ(save->dailyUpgradeclaim(), 1);
}

TEST_F(StoreFarmTest, TheGiftsAndThePackAreClaimedOnceAndBothClaimedOfferARefresh) {
    Start();
    // Gets the first rotation over with. Without this the next opening would roll and overwrite
    // the indexes and claims written below.
    OpenStore();
    CloseStore();
    save->set_dailyCoinIndex(3);
    save->set_dailyCoinclaim(0);
    save->set_dailyUpgradeIndex(1);
    save->set_dailyUpgradeclaim(0);
    OpenStore();
    EXPECT_TRUE(Shown(store->videoBTN)) << "gift 3 costs an advertisement";
    EXPECT_FALSE(Shown(store->freeBTN));
    CloseStore();
    // Written while the store is closed; the next opening shows the buttons for the new index.
    save->set_dailyCoinIndex(4);
    OpenStore();
    EXPECT_FALSE(Shown(store->videoBTN));
    ASSERT_TRUE(Shown(store->freeBTN)) << "gift 4 is free";
    EXPECT_EQ(store->CoinsSpecial->text, std::to_string(store->specialCoinRewards[4]));

    const int coins = save->coin();
    ASSERT_TRUE(Tap(store->freeBTN.get()));
    EXPECT_EQ(save->coin(), coins + store->specialCoinRewards[4]);
    EXPECT_TRUE(Shown(store->CoinsSpecialClaimed));
    EXPECT_TRUE(Sent("Store:DailySpecials:Coins" + std::to_string(store->specialCoinRewards[4]) + ":Free_Tap"));
    // Called directly, so that the claim itself is tested and not just the state of the button.
    store->buyDailySpecialCoin();
    EXPECT_EQ(save->coin(), coins + store->specialCoinRewards[4]) << "a second claim does nothing";
    // One of the two offers is still open, and the refresh needs both to be claimed.
    EXPECT_FALSE(Shown(store->refreshSpecials));

    // The seed pack short of coins: its tap and unsuccessful events, the coin popup, nothing else.
    const int cost = store->specialSeedsCost[1], seeds = store->specialSeedsCapacity[1];
    // One coin short, the tightest case that must be refused.
    SetCoins(cost - 1);
    const int seedsBefore = save->universalSeed();
    ASSERT_TRUE(Tap("BuyBtn", *Pack(1)));
    const std::string pack = "Store:DailySpecials:Seeds" + std::to_string(seeds);
    EXPECT_TRUE(Sent(pack + ":Buy_Tap"));
    EXPECT_TRUE(Sent(pack + ":Buy_UnSucessfulNotEnoughCoins"));
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughCoinWindow>());
    EXPECT_FALSE(hub->uiManager->CheckScreenActiveState<StoreWindow>()) << "the popup closes the store";
    EXPECT_EQ(save->coin(), cost - 1);
    EXPECT_EQ(save->universalSeed(), seedsBefore);
    EXPECT_EQ(save->dailyUpgradeclaim(), 0);
    // The shortage popup has replaced the store, so it is closed first to get back to the HUD and
    // its store button.
    CloseCoinPopup();

    // Exactly the cost is enough and leaves nothing.
    SetCoins(cost);
    OpenStore();
    ASSERT_TRUE(Tap("BuyBtn", *Pack(1)));
    EXPECT_EQ(save->coin(), 0);
    EXPECT_EQ(save->universalSeed(), seedsBefore + seeds);
    EXPECT_TRUE(Sent(pack + ":Buy_Successful"));
    EXPECT_TRUE(Shown(store->UpgradesSpecialClaimed[1]));
    ASSERT_TRUE(Shown(store->refreshSpecials)) << "both offers claimed";
    EXPECT_EQ(store->dailySpecialsBG->spriteId, store->dailySpecialsBGRefresh);

    // The claimed pack takes the 500 coins with it: no advertisement, no grant.
    const int shows = AdsManager::Network().showCount();
    EXPECT_TRUE(Tap("Popup/ScrollView/Content/DailySpecials/Coins500Offer/Coins500Btn", *window));
    Seconds(8);
    EXPECT_EQ(AdsManager::Network().showCount(), shows);
    EXPECT_EQ(save->coin(), 0);

    // The refresh for an advertisement starts a rotation at once.
    const std::string timer = *save->dailySpecialTimer();
    // Moves the clock on by a minute, so the new rotation's stamp is plainly different from the
    // old one.
    w().simulatedClock()->Jump(60);
    ASSERT_TRUE(Tap(store->refreshSpecials.get()));
    // The grant comes only after the advertisement, so the changed stamp serves as the signal that
    // the rotation has started.
    UntilChanged([&] { return *save->dailySpecialTimer(); });
    EXPECT_NE(*save->dailySpecialTimer(), timer);
    // The old rotation was cut short long before its twelve hours, so its reminder is still
    // waiting beside the new one.
    EXPECT_EQ(Pending().size(), 2u);
    EXPECT_EQ(save->dailyCoinclaim(), 0) << "every roll picks an offer";
    EXPECT_EQ(save->dailyUpgradeclaim(), 0);
    EXPECT_FALSE(Shown(store->refreshSpecials));
}

TEST_F(StoreFarmTest, TheFiveHundredCoinsForAnAdvertisementClaimTheSeedPack) {
    Start();
    OpenStore();
    // Read after opening, since the opening rolls the pack that the coins will claim.
    const int i = save->dailyUpgradeIndex();
    const int coins = save->coin();
    ASSERT_TRUE(Tap("Popup/ScrollView/Content/DailySpecials/Coins500Offer/Coins500Btn", *window));
    EXPECT_TRUE(Sent("Store:DailySpecials:Coins500:RAD:Tap"));
    UntilChanged([&] { return save->coin(); });
    EXPECT_EQ(save->coin(), coins + StoreManager::kAdCoins);
    EXPECT_EQ(save->dailyUpgradeclaim(), 1);
    EXPECT_TRUE(Shown(store->UpgradesSpecialClaimed[static_cast<size_t>(i)]));
    EXPECT_TRUE(Sent("Store:DailySpecials:Coins500:RAD:Displayed"));

    // With plenty of coins, a refused purchase can only come from the claim and not from a
    // shortage.
    SetCoins(10000);
    const int seeds = save->universalSeed();
    ASSERT_TRUE(Tap("BuyBtn", *Pack(i)));
    EXPECT_EQ(save->universalSeed(), seeds) << "the pack of this rotation is gone";
    EXPECT_EQ(save->coin(), 10000);
    // Asks for the coins directly, then waits eight seconds so that a late grant would be seen.
    store->watchAdCoin(1);
    Seconds(8);
    EXPECT_EQ(save->coin(), 10000) << "and so are the 500 coins";
}

TEST_F(StoreFarmTest, SeedsShortOfCoinsOpenTheCoinPopupAndTheAdvertisementAddsNinety) {
    Start();
    OpenStore();
    // The section sells 10 seeds for 100 coins, so 99 is one too few and 100, further down, is
    // just enough.
    SetCoins(99);
    const int seeds = save->universalSeed();
    ASSERT_TRUE(Tap("Popup/ScrollView/Content/Seeds/BuySeedsBtn", *window));
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughCoinWindow>());
    EXPECT_EQ(save->coin(), 99);
    EXPECT_EQ(save->universalSeed(), seeds);
    CloseCoinPopup();

    SetCoins(100);
    OpenStore();
    ASSERT_TRUE(Tap("Popup/ScrollView/Content/Seeds/BuySeedsBtn", *window));
    EXPECT_EQ(save->coin(), 0);
    EXPECT_EQ(save->universalSeed(), seeds + 10);

    // A crop's seeds ran out: the popup names it; another kind keeps the last message.
    auto* popup = hub->uiManager->GetWindow<NotEnoughSeedsWindow>();
    ASSERT_NE(popup, nullptr);
    popup->showNotEnougSeedPanel(ItemType::corn);
    ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughSeedsWindow>());
    // The popup takes the store's place, as the coin popup does.
    EXPECT_FALSE(hub->uiManager->CheckScreenActiveState<StoreWindow>());
    auto* text = popup->seedRanOutDescrip->GetComponent<engine::Text>();
    const std::string corn = GameLocalization::instance->GetLocalizedString(popup->cornRanOutMessage);
    ASSERT_FALSE(corn.empty());
    EXPECT_EQ(text->text, corn);
    // Tomato has no message of its own here, so the corn text must stay. The wheat call after it
    // shows that the text can still change.
    popup->showNotEnougSeedPanel(ItemType::tomato);
    EXPECT_EQ(text->text, corn);
    popup->showNotEnougSeedPanel(ItemType::wheat);
    EXPECT_EQ(text->text, GameLocalization::instance->GetLocalizedString(popup->wheatRanOutMessage));

    ASSERT_TRUE(Tap("Popup/WatchAdBtn", *popup));
    UntilChanged([&] { return save->universalSeed(); });
    // The ten seeds bought earlier are part of the expected total.
    EXPECT_EQ(save->universalSeed(), seeds + 10 + StoreManager::kAdSeeds);
    EXPECT_TRUE(Sent("Rewarded Triggered : Free Seeds"));
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>()) << "back to the HUD";
}

TEST_F(StoreFarmTest, TheShortagePopupsOfferTheFreeRewardsOfTheAnimalLevelAndTheStore) {
    Start();
    FreeCoinsBooster* freeCoins = hub->freeCoinsBooster.get();
    FreeGems* freeGems = hub->freeGemBooster.get();
    ASSERT_TRUE(freeCoins && freeGems);
    auto* coins = hub->uiManager->GetWindow<NotEnoughCoinWindow>();
    ASSERT_NE(coins, nullptr);

    // The store's buttons are switched off first, so finding them usable afterwards proves that
    // opening the popup switched them on again.
    window->TurnButtonInteractableOff();
    hub->uiManager->OpenWindow<NotEnoughCoinWindow>();
    EXPECT_EQ(coins->coinTxt->text, std::to_string(freeCoins->reward[0])) << "no animal area";
    EXPECT_EQ(coins->coinText->text, std::to_string(freeCoins->GetRewardAmount()));
    for (const auto& b : window->allStoreButtons) EXPECT_TRUE(b->interactable);
    CloseCoinPopup();

    // Unlocking these two areas moves the shown reward from entry 0 to entry 4. The popup is
    // closed and opened again because the amount is read on opening.
    save->setAreaUnlockStatue(mapArea::cowArea1);
    save->setAreaUnlockStatue(mapArea::goatsArea1);
    hub->uiManager->OpenWindow<NotEnoughCoinWindow>();
    EXPECT_EQ(coins->coinTxt->text, std::to_string(freeCoins->reward[4]));
    ASSERT_TRUE(Tap("Popup/StoreBtn", *coins));
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<StoreWindow>()) << "into the store's coins";
    // The popup's button does more than open the store: it also scrolls the list to its 0 end.
    EXPECT_FLOAT_EQ(store->scrollRectShop->verticalNormalizedPosition(), 0);
    EXPECT_EQ(window->freeCoinsAmountText->text, std::to_string(freeCoins->GetRewardAmount()));
    EXPECT_EQ(window->freeGemsAmountText->text, std::to_string(freeGems->GetRewardAmount()));
    Seconds(0.5);

    auto* gems = hub->uiManager->OpenWindow<NotEnoughGemWindow>();
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->gemText->text, std::to_string(freeGems->GetRewardAmount()));
    const int before = save->gem();
    ASSERT_TRUE(Tap("Popup/WatchAdBtn", *gems));
    // Waits for the gems to change; the grant follows the advertisement, not the tap.
    UntilChanged([&] { return save->gem(); });
    EXPECT_EQ(save->gem(), before + freeGems->GetRewardAmount());
}

TEST_F(StoreFarmTest, AnUnreadableRotationStampCountsAsNoneAndANewRotationStarts) {
    Start();
    // Written before the store is opened for the first time, so the opening has to deal with the
    // bad text itself.
    save->set_dailySpecialTimer(std::string("not a stamp"));
    OpenStore();
    EXPECT_TRUE(Logged("cannot be read; a new rotation starts"));
    // Stamp parses the saved text, so this also shows that the unreadable one was replaced by a
    // valid one.
    EXPECT_LT(std::abs((TimeDifferenceManager::UtcNow() - Stamp()).TotalSeconds()), 5.0);
    EXPECT_EQ(Pending().size(), 1u);
}

TEST_F(StoreFarmTest, TheStoreDataLetsEveryRollPickAndTheRemindersPairTitlesWithMessages) {
    Start();
    // The order matters because the first threshold reached wins. In {30, 10, 99} index 1 could
    // never be picked: rolls up to 30 take index 0 and the rest take index 2.
    for (const auto* list : {&store->freeProbabilty, &store->upgradeProbabilty}) {
        ASSERT_FALSE(list->empty());
        EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
        EXPECT_EQ(list->back(), 99);
    }
    // The rolled index is used on these lists as well, so each needs one entry per threshold; a
    // shorter one would be read past its end.
    EXPECT_EQ(store->specialCoinRewards.size(), store->freeProbabilty.size());
    ASSERT_GE(store->specialCoinRewards.size(), 5u);
    // Gift 3 costs an advertisement, and the gifts from index 4 on must pay less than it.
    for (size_t i = 4; i < store->specialCoinRewards.size(); ++i)
        EXPECT_LT(store->specialCoinRewards[i], store->specialCoinRewards[3]) << "advertisement gifts give more";
    EXPECT_EQ(store->UpgradesSpecial.size(), store->upgradeProbabilty.size());
    EXPECT_EQ(store->specialSeedsCapacity.size(), store->upgradeProbabilty.size());
    EXPECT_EQ(store->specialSeedsCost.size(), store->upgradeProbabilty.size());
    // The seed section charges 100 coins for 10 seeds. Cross-multiplied, a pack of 50 seeds must
    // cost less than 500.
    for (size_t i = 0; i < store->specialSeedsCost.size(); ++i)
        EXPECT_LT(store->specialSeedsCost[i] * 10, 100 * store->specialSeedsCapacity[i])
            << "cheaper per seed than the seed section";
    // Holds references, so the lists are checked in place without copies; the store outlives the
    // loop.
    struct Language {
        const std::vector<std::string>& titles;
        const std::vector<std::string>& messages;
    };
    for (const Language& l : {Language{store->dailyNotificationTitle_English, store->dailyNotificationMessage_English},
                              Language{store->dailyNotificationTitle_Arabic, store->dailyNotificationMessage_Arabic}}) {
        ASSERT_FALSE(l.titles.empty());
        // A message is found by its title's index, so lists of different lengths would leave a
        // title without its message.
        EXPECT_EQ(l.titles.size(), l.messages.size());
        for (const auto& t : l.titles) EXPECT_FALSE(t.empty());
        for (const auto& m : l.messages) EXPECT_FALSE(m.empty());
    }
    auto* seeds = hub->uiManager->GetWindow<NotEnoughSeedsWindow>();
    ASSERT_NE(seeds, nullptr);
    // These fields are keys and not texts, so the check is that each one resolves to something to
    // show.
    for (const std::string* key : {&seeds->wheatRanOutMessage, &seeds->cornRanOutMessage, &seeds->cabbageRanOutMessage})
        EXPECT_FALSE(GameLocalization::instance->GetLocalizedString(*key).empty()) << *key;
}

}  // namespace
