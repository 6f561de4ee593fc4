/*
 * Builds the store's content, the shortage popups and the marketplace popup in code, and creates
 * the StoreManager that their buttons drive. The manager's offer data is filled in first, because
 * the store screen makes one seed pack per entry and copies amounts and prices into labels. While
 * building, references to the created objects are handed to the manager and the windows, which
 * later show, hide or fill them. The store window and the seed shop must already exist with a
 * popup as their first child; otherwise their part is skipped with a report.
 */
#include "trade/StoreScene.h"

#include <functional>
#include <string>
#include <vector>

#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/MarketPlaceWindow.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/NotEnoughGemWindow.h"
#include "trade/NotEnoughSeedsWindow.h"
#include "trade/NotEnoughSkipItsWindow.h"
#include "trade/SeedsWindow.h"
#include "trade/StoreManager.h"
#include "trade/StoreWindow.h"

using namespace Assets::Brimvale::Scripts::UI;

namespace {

// Universal seeds at the store's seed section, for coins.
constexpr int kStoreSeedPrice = 100, kStoreSeeds = 10;

// The object is created active and switched off only after its RectTransform is in place. Without
// a parent it is created with no parent transform.
engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                             bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    if (!active) go->SetActive(false);
    return go;
}

engine::Text* Label(engine::World& world, const std::string& name, engine::GameObject* parent,
                    const std::string& text = "") {
    auto* t = UiObject(world, name, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->isRightToLeftText = true;
    return t;
}

// The object's name doubles as its sprite id, so renaming a button also changes its picture.
engine::Button* AddButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                          std::function<void()> action, bool active = true) {
    engine::GameObject* go = UiObject(world, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(action));
    if (!active) go->SetActive(false);
    return button;
}

// A window of the interface canvas, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(engine::World& world, const std::string& name, engine::GameObject*& popup) {
    // New windows hang directly under the Canvas. popup is an output: the caller adds labels and
    // buttons to it after this returns.
    engine::GameObject* go = UiObject(world, name, world.FindPath("Canvas"));
    T* window = go->AddComponent<T>();
    popup = UiObject(world, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    go->SetActive(false);
    return window;
}

// Wraps a window's method as a button action. The Ref is resolved at each tap, so a tap after the
// window is gone does nothing.
template <class W>
std::function<void()> On(W* window, void (W::*action)()) {
    engine::Ref<W> ref(window);
    return [ref, action] {
        if (W* w = ref.get()) (w->*action)();
    };
}

// The same wrapping for the game manager's methods.
std::function<void()> Hub(GameManager& hub, void (GameManager::*action)()) {
    engine::Ref<GameManager> ref(&hub);
    return [ref, action] {
        if (GameManager* h = ref.get()) (h->*action)();
    };
}

// Takes a function instead of a method pointer, so that a button can pass arguments, as in
// watchAdCoin(0) and watchAdCoin(1).
std::function<void()> Store(StoreManager& store, std::function<void(StoreManager&)> action) {
    engine::Ref<StoreManager> ref(&store);
    return [ref, action = std::move(action)] {
        if (StoreManager* s = ref.get()) action(*s);
    };
}

// The playable data of the daily specials: every roll of 0..99 picks a variant.
void StoreData(StoreManager& store) {
    // Inclusive upper bounds for PickIndex: rolls 0 to 15 give gift 0 (16 in 100), 16 to 35 give
    // gift 1 (20 in 100), and 93 to 99 give the last (7 in 100). Gifts 0 to 3 together take 71 of
    // 100 rolls. The final bound must stay at 99 so that every roll finds a gift, and
    // specialCoinRewards needs one entry per bound.
    store.freeProbabilty = {15, 35, 55, 70, 82, 92, 99};
    // 0..3 cost an advertisement and give more than the free ones from 4 on.
    store.specialCoinRewards = {300, 250, 200, 150, 120, 100, 80};
    // The three packs come up on 41, 35 and 24 of 100 rolls. This list, the capacities and the
    // costs share one index and must keep equal lengths.
    store.upgradeProbabilty = {40, 75, 99};
    // Per seed the packs cost 7.5, 6.25 and 5.5 coins (150/20, 250/40, 330/60), against 10 in the
    // seed section (100/10).
    store.specialSeedsCapacity = {20, 40, 60};  // cheaper per seed than the seed section
    store.specialSeedsCost = {150, 250, 330};
    store.dailySpecialsBGDefault = "daily_specials_bg";
    store.dailySpecialsBGRefresh = "daily_specials_bg_refresh";
    store.dailyNotificationTitle_English = {"Fresh deals at the store!", "Your daily specials are back",
                                            "The market has restocked"};
    store.dailyNotificationMessage_English = {
        "New daily specials are waiting for you. Come and claim them!",
        "Free coins and cheap seeds: your farm's new offers are ready.",
        "Your store has new offers. Don't let them slip away!"};
    store.dailyNotificationTitle_Arabic = {"عروض جديدة في المتجر!", "عروضك اليومية عادت",
                                           "تم تجديد بضائع السوق"};
    store.dailyNotificationMessage_Arabic = {"عروض يومية جديدة بانتظارك. تعال واحصل عليها!",
                                             "عملات مجانية وبذور رخيصة: عروض مزرعتك الجديدة جاهزة.",
                                             "في متجرك عروض جديدة. لا تدعها تفوتك!"};
}

void BuildStoreScreen(engine::World& world, GameManager& hub, StoreManager& store) {
    auto* window = world.FindObjectOfType<StoreWindow>(true);
    engine::Transform* popupT =
        window && window->transform().childCount() > 0 ? window->transform().GetChild(0) : nullptr;
    // Without the popup there is nowhere to hang the content, so the store's references stay
    // unset; StoreManager tests them before use.
    if (!popupT) {
        MissingReference("StoreWindow (its popup)");
        return;
    }
    engine::GameObject* popup = &popupT->gameObject();
    std::vector<engine::Ref<engine::Button>> buttons;
    // Every button of this screen is made through this helper so that it also lands in the list
    // given to the window at the end. One made with AddButton directly would be left out of
    // allStoreButtons.
    auto button = [&](const std::string& name, engine::GameObject* parent, std::function<void()> action,
                      bool active = true) {
        engine::Button* b = AddButton(world, name, parent, std::move(action), active);
        buttons.emplace_back(b);
        return b;
    };

    engine::GameObject* view = UiObject(world, "ScrollView", popup);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = UiObject(world, "Content", view);
    scroll->content = content->GetComponent<engine::RectTransform>();
    // StoreManager scrolls this view to open the store at a section, so the order of the sections
    // in the content matters to its scroll positions.
    store.scrollRectShop = scroll;

    // --- daily specials (top) ---
    engine::GameObject* specials = UiObject(world, "DailySpecials", content);
    auto* bg = specials->AddComponent<engine::Image>();
    bg->spriteId = store.dailySpecialsBGDefault;
    store.dailySpecialsBG = bg;

    engine::GameObject* gift = UiObject(world, "CoinsSpecialOffer", specials);
    // Left empty here; setupSpecials writes the amount of the rolled gift.
    store.CoinsSpecial = Label(world, "CoinsSpecial", gift);
    // The free and the advertisement button both start hidden. setupSpecials shows one of them
    // once it knows the gift's index.
    store.freeBTN = &button("FreeBTN", gift, Store(store, [](StoreManager& s) { s.buyDailySpecialCoin(); }),
                            false)->gameObject();
    store.videoBTN =
        &button("VideoBTN", gift, Store(store, [](StoreManager& s) { s.watchAdCoin(0); }), false)->gameObject();
    engine::GameObject* giftClaimed = UiObject(world, "CoinsSpecialClaimed", gift, false);
    store.CoinsSpecialClaimed = giftClaimed;
    // A child of the claimed mark, so it can be seen only while that mark is shown too.
    store.claimedVideoBTN = UiObject(world, "ClaimedVideoBTN", giftClaimed, false);

    engine::GameObject* second = UiObject(world, "SecondOffer", specials);
    // One pack per capacity entry, all hidden. The cost list is read at the same i and must be at
    // least as long.
    for (size_t i = 0; i < store.specialSeedsCapacity.size(); ++i) {
        engine::GameObject* pack = UiObject(world, "SeedPack" + std::to_string(i), second, false);
        Label(world, "Seeds", pack, "+" + std::to_string(store.specialSeedsCapacity[i]));
        Label(world, "Price", pack, std::to_string(store.specialSeedsCost[i]));
        button("BuyBtn", pack, Store(store, [](StoreManager& s) { s.buyDailySpecialUpgrade(); }));
        // Both lists grow by one on each pass, so the saved upgrade index finds a pack and its own
        // claimed mark at the same position.
        store.UpgradesSpecial.emplace_back(pack);
        // The mark is a child of its pack and appears only when that pack is the one on show.
        store.UpgradesSpecialClaimed.emplace_back(UiObject(world, "Claimed", pack, false));
    }
    // This offer shares the seed pack's claim, and its button stays in place: watchAdCoin(1)
    // ignores the tap once that claim is taken.
    engine::GameObject* coins500 = UiObject(world, "Coins500Offer", specials);
    Label(world, "Amount", coins500, "+" + std::to_string(StoreManager::kAdCoins));
    button("Coins500Btn", coins500, Store(store, [](StoreManager& s) { s.watchAdCoin(1); }));
    // Starts hidden; setupSpecials shows it when the coin gift and the upgrade claim are both
    // taken.
    store.refreshSpecials =
        &button("RefreshSpecialsBtn", specials, Store(store, [](StoreManager& s) { s.watchAdRefreshSpecials(); }),
                false)
             ->gameObject();
    // Both effects wait hidden: the left one is shown for the coin gift, the center one for the
    // 500 coins.
    store.coinLeftEffect = UiObject(world, "CoinLeftEffect", specials, false);
    store.coinCenterEffect = UiObject(world, "CoinCenterEffect", specials, false);

    // --- skip-its (middle) ---
    engine::GameObject* skipIts = UiObject(world, "SkipIts", content);
    button("SkipItsAdBtn", skipIts, Store(store, [](StoreManager& s) { s.buySkipItsWithAd(); }));

    // --- seeds, coins and gems (bottom) ---
    engine::GameObject* seeds = UiObject(world, "Seeds", content);
    Label(world, "Seeds", seeds, "+" + std::to_string(kStoreSeeds));
    Label(world, "Price", seeds, std::to_string(kStoreSeedPrice));
    // The price and amount passed here are the constants shown on the labels above, so what is
    // displayed and what is charged cannot drift apart.
    button("BuySeedsBtn", seeds,
           Store(store, [](StoreManager& s) { s.BuyUnversalSeeds(kStoreSeedPrice, kStoreSeeds); }));
    Label(world, "AdSeeds", seeds, "+" + std::to_string(StoreManager::kAdSeeds));
    button("SeedsAdBtn", seeds, Store(store, [](StoreManager& s) { s.BuyUnversalSeedsWithAd(); }));
    button("SeedShopBtn", seeds, Store(store, [](StoreManager& s) { s.openShopToSeeds(); }));

    engine::GameObject* currency = UiObject(world, "CoinsAndGems", content);
    engine::Button* freeCoins = button("FreeCoinsAdBtn", currency, Hub(hub, &GameManager::WatchAdForCoin));
    // The amount label sits on the button itself, and the window keeps the reference to fill it
    // in.
    window->freeCoinsAmountText = Label(world, "Amount", &freeCoins->gameObject());
    engine::Button* freeGems = button("FreeGemsAdBtn", currency, Hub(hub, &GameManager::WatchAdForGem));
    window->freeGemsAmountText = Label(world, "Amount", &freeGems->gameObject());

    button("CloseBtn", popup, On(window, &StoreWindow::CloseStoreWindow));
    // Assigned after the close button is added, so the list is complete; a button made below this
    // line would be missing from it.
    window->allStoreButtons = buttons;
}

void BuildShortagePopups(engine::World& world, GameManager& hub, StoreManager& store) {
    // Reused for all five windows: each AddWindow call points it at the new window's panel, so a
    // window's labels and buttons must be added before the next call.
    engine::GameObject* popup = nullptr;
    auto* coins = AddWindow<NotEnoughCoinWindow>(world, "NotEnoughCoinWindow", popup);
    coins->coinText = Label(world, "CoinText", popup);
    coins->coinTxt = Label(world, "CoinTxt", popup);
    // Both values are taken from the hub at build time, so the hub must have them set before the
    // scene is built.
    coins->coinBooster = hub.freeCoinsBooster;
    coins->gameValues = hub.gameValues;
    AddButton(world, "WatchAdBtn", popup, Hub(hub, &GameManager::WatchAdForCoin));
    AddButton(world, "StoreBtn", popup, Store(store, [](StoreManager& s) { s.openShopToCoin(); }));
    AddButton(world, "CloseBtn", popup, On(coins, &NotEnoughCoinWindow::CloseNotEnoughCoinsWindow));

    auto* gems = AddWindow<NotEnoughGemWindow>(world, "NotEnoughGemWindow", popup);
    gems->gemText = Label(world, "GemText", popup);
    AddButton(world, "WatchAdBtn", popup, Hub(hub, &GameManager::WatchAdForGem));
    // Goes the same way as the coin popup's store button, because openShopToGem forwards to
    // openShopToCoin.
    AddButton(world, "StoreBtn", popup, Store(store, [](StoreManager& s) { s.openShopToGem(); }));
    AddButton(world, "CloseBtn", popup, On(gems, &NotEnoughGemWindow::CloseNotEnoughGemsWindow));

    auto* seeds = AddWindow<NotEnoughSeedsWindow>(world, "NotEnoughSeedsWindow", popup);
    engine::Text* descrip = Label(world, "SeedRanOutDescrip", popup);
    // Sits on the same object as the text, with separate font settings for English and Arabic.
    auto* look = descrip->gameObject().AddComponent<AdjustLocalizedText>();
    look->englishTextSettings.font = "font_en";
    look->englishTextSettings.fontSize = 32;
    look->arabicTextSettings.font = "font_ar";
    look->arabicTextSettings.fontSize = 30;
    seeds->seedRanOutDescrip = look;
    seeds->wheatRanOutMessage = "WheatSeedsRanOut";
    seeds->cornRanOutMessage = "CornSeedsRanOut";
    seeds->cabbageRanOutMessage = "CabbageSeedsRanOut";
    // On reward the seeds are added and SeedsAdded returns the player to the game screen, as this
    // popup is then the active one.
    AddButton(world, "WatchAdBtn", popup, Store(store, [](StoreManager& s) { s.BuyUnversalSeedsWithAd(); }));
    AddButton(world, "CloseBtn", popup, On(seeds, &NotEnoughSeedsWindow::CloseNotEnoughSeedsWindow));

    auto* skipIts = AddWindow<NotEnoughSkipItsWindow>(world, "NotEnoughSkipItsWindow", popup);
    AddButton(world, "WatchAdBtn", popup, Store(store, [](StoreManager& s) { s.buySkipItsWithAdNotEnoughSkipIts(); }));
    AddButton(world, "CloseBtn", popup, On(skipIts, &NotEnoughSkipItsWindow::CloseNotEnoughSkipItsWindow));

    auto* market = AddWindow<MarketPlaceWindow>(world, "MarketPlaceWindow", popup);
    AddButton(world, "SellShopBtn", popup, On(market, &MarketPlaceWindow::SellShop));
    AddButton(world, "BuyShopBtn", popup, On(market, &MarketPlaceWindow::OpenBuyShop));
    AddButton(world, "CloseBtn", popup, On(market, &MarketPlaceWindow::CloseMarketPlaceWindow));
}

// The seed shop's purchase effect, shown after a seed purchase.
void SeedEffect(engine::World& world) {
    auto* shop = world.FindObjectOfType<SeedsWindow>(true);
    // The effect is placed inside the popup, so a seed shop without children is treated like a
    // missing one.
    if (!shop || shop->transform().childCount() == 0) {
        MissingReference("SeedsWindow (its popup)");
        return;
    }
    // Hidden until SeedsAdded switches it off and on again to restart it after seeds are received.
    shop->SeedVfx = UiObject(world, "SeedVfx", &shop->transform().GetChild(0)->gameObject(), false);
}

}  // namespace

void BuildStoreScene(engine::World& world, GameManager& hub) {
    auto* store = world.CreateGameObject("StoreManager")->AddComponent<StoreManager>();
    // Must run before BuildStoreScreen, which reads the pack lists and the background sprite from
    // the manager; with empty lists no seed pack would be made.
    StoreData(*store);
    hub.storeManager = store;
    BuildStoreScreen(world, hub, *store);
    BuildShortagePopups(world, hub, *store);
    SeedEffect(world);
}
