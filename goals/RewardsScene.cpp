/*
 * Builds the reward screens in code and wires them to their components. BuildRewardsScene fills
 * the popups of two windows that must already exist, the reward popup and the free-gift journey,
 * then creates the login calendar and the daily claim popup under the canvas. Small helpers create
 * each object, and the builders store the results in the windows' public fields, where parallel
 * lists share one index per step or day. Reminder texts come from a JSON string table, read at the
 * end of the calendar's build.
 */
#include "goals/RewardsScene.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ClaimRewardWindow.h"
#include "core/CoinAnimation.h"
#include "core/FreeRVWindow.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/LocalizationSettings.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/ClaimDailyRewardWindow.h"
#include "goals/DailyRewardWindow.h"
#include "goals/DailyRewards.h"
#include "goals/Day.h"

using Assets::Brimvale::Scripts::UI::ClaimDailyRewardWindow;
using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::FreeRVWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;
using engine::GameObject;

namespace {

// The rewards of the seven cells as the scene sets them; the login data set replaces them.
constexpr int kSceneCoins[7] = {40, 60, 90, 130, 180, 250, 400};
// Paired by index with the coins above: index 6, the seventh day, gives 400 coins and 5 gems.
constexpr int kSceneGems[7] = {0, 0, 1, 0, 2, 0, 5};

// The base of the other helpers: it adds the RectTransform that UI layout needs. A null parent
// makes a root object.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::Image* AddImage(engine::World& w, const std::string& name, GameObject* parent, const std::string& sprite) {
    auto* image = UiObject(w, name, parent)->AddComponent<engine::Image>();
    image->spriteId = sprite;
    return image;
}

engine::Text* AddText(engine::World& w, const std::string& name, GameObject* parent, const std::string& text = "") {
    auto* t = UiObject(w, name, parent)->AddComponent<engine::Text>();
    t->text = text;
    return t;
}

template <class Owner>
engine::Button* AddButton(engine::World& w, const std::string& name, GameObject* parent, Owner* owner,
                          void (Owner::*action)()) {
    // The object's name doubles as the sprite id of the button's picture.
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    auto* button = go->AddComponent<engine::Button>();
    // The listener keeps a raw pointer to the owner and is registered under it, so the owner must
    // outlive the listener or be removed from the button first.
    button->onClick.AddListener(owner, [owner, action] { (owner->*action)(); });
    return button;
}

// Relies on the convention that a window's first child is its popup. A missing window and one
// without children both give null, so callers need a single check.
GameObject* PopupOf(engine::Component* window) {
    if (!window || window->transform().childCount() == 0) return nullptr;
    return &window->transform().GetChild(0)->gameObject();
}

// A window authored inactive whose first child is its popup.
template <class T>
T* AddWindow(engine::World& w, GameObject* canvas, const std::string& name, GameObject*& popup) {
    // The popup is returned through the reference parameter, because the function's result is the
    // window component.
    GameObject* go = UiObject(w, name, canvas);
    T* window = go->AddComponent<T>();
    popup = UiObject(w, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    go->SetActive(false);
    return window;
}

// Pictures the screens size themselves to.
void RegisterSpriteSizes(const std::vector<std::string>& sprites, engine::Vector2 pixels) {
    for (const std::string& s : sprites) engine::Image::RegisterSpriteSize(s, pixels);
}

// Prefers the hub's own reference and uses the global manager only when that is unset.
UIManager* Ui(GameManager& hub) {
    return hub.uiManager ? hub.uiManager.get() : UIManager::UI.get();
}

// --- the reward popup ---

void CompleteRewardPopup(engine::World& w, GameManager& hub) {
    // The window itself is not created here; only the inside of its popup is. Without it the claim
    // screen is left unfilled and the other builders still run.
    auto* popupWindow = w.FindObjectOfType<ClaimRewardWindow>(true);
    GameObject* popup = PopupOf(popupWindow);
    if (!popup) {
        MissingReference("ClaimRewardWindow (its popup)");
        return;
    }
    // Makes a picture with an amount text inside it, writes the text through the reference
    // argument and returns the picture's object, so one call fills two window fields.
    auto block = [&](const std::string& name, const std::string& sprite, engine::Ref<engine::Text>& text) {
        GameObject* go = &AddImage(w, name, popup, sprite)->gameObject();
        text = AddText(w, "Amount", go);
        return go;
    };
    popupWindow->coinBlock = block("CoinBlock", "reward_coins", popupWindow->coinText);
    popupWindow->rewardBlock = block("XpBlock", "reward_xp", popupWindow->xpText);
    popupWindow->gemBlock = block("GemBlock", "reward_gems", popupWindow->gemText);

    GameObject* bubble = UiObject(w, "AdsUp", popup);
    popupWindow->adsUpAnimation = bubble;
    popupWindow->adsUpImage = AddImage(w, "Sign", bubble, popupWindow->plusAdsUp);
    popupWindow->adsUpText = AddText(w, "Amount", bubble);
    bubble->SetActive(false);
    // Both signs are registered although only the plus sign is set here, so switching the picture
    // to the minus sign also finds a size.
    RegisterSpriteSizes({popupWindow->plusAdsUp, popupWindow->minusAdsUp}, {48, 48});

    GameObject* row = UiObject(w, "Unlockables", popup);
    popupWindow->unlockableArea = row;
    // Three slots are prepared with an empty, hidden picture. The row is hidden as well, so both
    // the row and a slot's picture must be activated before an item shows.
    for (int i = 1; i <= 3; ++i) {
        GameObject* slot = UiObject(w, fmt::format("Item{}", i), row);
        UnlockableItemView view;
        view.display = AddImage(w, "Picture", slot, "");
        view.amount = AddText(w, "Amount", slot);
        view.display->gameObject().SetActive(false);
        popupWindow->unLockables.push_back(view);
    }
    row->SetActive(false);

    // The claim plays the fly effects and closes back to the HUD.
    GameObject* claim = UiObject(w, "ClaimButton", popup);
    claim->AddComponent<engine::Image>()->spriteId = "ClaimButton";
    engine::Ref<ClaimRewardWindow> window(popupWindow);
    engine::Ref<GameManager> self(&hub);
    // The lambda holds engine references and tests the window when clicked, as the objects may
    // have gone by then. The effects are started before the HUD is opened, because opening it
    // closes this window.
    claim->AddComponent<engine::Button>()->onClick.AddListener(popupWindow, [window, self] {
        ClaimRewardWindow* p = window.get();
        if (!p) return;
        p->ShowCoinGemXpAnim();
        UIManager* ui = p->UI ? p->UI.get() : (self ? Ui(*self.get()) : nullptr);
        if (ui) ui->OpenWindow<GameWindow>();
    });
}

// --- the free-gift journey ---

void CompleteFreeGiftJourney(engine::World& w, GameManager& hub) {
    auto* journey = w.FindObjectOfType<FreeRVWindow>(true);
    GameObject* popup = PopupOf(journey);
    if (!popup) {
        MissingReference("FreeRVWindow (its popup)");
        return;
    }
    GameObject* steps = UiObject(w, "Journey", popup);
    std::vector<std::string> gifts;
    // Each pass adds exactly one entry to every per-step list, so index i means the same step in
    // all of them. Skipping an entry for one step would shift the later ones.
    for (int i = 0; i < FreeRVWindow::kSteps; ++i) {
        GameObject* step = UiObject(w, fmt::format("Step{}", i + 1), steps);
        engine::Image* dot = AddImage(w, "Dot", step, journey->camelDotSpr);
        journey->freeRVdots.emplace_back(&dot->gameObject());
        journey->dotImages.emplace_back(dot);
        journey->claimedTickfreeRv.emplace_back(&AddImage(w, "ClaimedTick", step, "tick")->gameObject());
        // All the claim buttons call the same hub method without passing a step, so which gift is
        // claimed must be settled there.
        journey->claimBtnFreeRV.emplace_back(
            &AddButton(w, "ClaimBtn", step, &hub, &GameManager::WatchADToClaimFreeRV)->gameObject());
        journey->Arrow.emplace_back(&AddImage(w, "Arrow", step, "journey_arrow")->gameObject());
        journey->locked.emplace_back(&AddImage(w, "Locked", step, "journey_locked")->gameObject());
        journey->locks.emplace_back(&AddImage(w, "Lock", step, "journey_lock")->gameObject());
        // A step beyond the end of freeRvRewards gets 0 instead of reading past the list.
        const int amount = i < static_cast<int>(journey->freeRvRewards.size()) ? journey->freeRvRewards[static_cast<size_t>(i)] : 0;
        // The picture is chosen from the amount alone: 60 shows coins, while 50 and below shows
        // gems.
        const std::string gift = fmt::format("free_rv_gift_{}", amount > 50 ? "coins" : "gems");
        journey->rvImage.emplace_back(AddImage(w, "Gift", step, gift));
        AddText(w, "Amount", step, std::to_string(amount));
        gifts.push_back(gift);
    }
    engine::Image* bar = AddImage(w, "JourneyBar", popup, "journey_bar");
    bar->type = engine::ImageType::Filled;
    // A filled image draws only its fill fraction, so the bar starts empty.
    bar->set_fillAmount(0);
    journey->camelRvJourneyFiller = bar;
    GameObject* done = &AddImage(w, "JourneyDone", popup, "tick")->gameObject();
    done->SetActive(false);
    journey->freeRvTickObject = done;
    AddButton(w, "CloseButton", popup, journey, &FreeRVWindow::CloseRVWindow);
    // The list already has one gift name per step, with repeats; the two dot pictures join it so
    // that one call sizes them all.
    gifts.push_back(journey->filledDotSpr);
    gifts.push_back(journey->camelDotSpr);
    RegisterSpriteSizes(gifts, {96, 96});
}

// --- the login calendar ---

void BuildLoginCalendar(engine::World& w, GameManager& hub, GameObject* canvas) {
    DailyRewards* rewards = hub.dailyRewards.get();
    // The cells would have nothing to register with, so the window is not created at all.
    if (!rewards) {
        MissingReference("GameManager.dailyRewards");
        return;
    }
    // The order matters: index 2 is the picture the first six cells start with below.
    hub.dailyRewardSprites = {"daily_box_claimed", "daily_box_today", "daily_box_later"};
    RegisterSpriteSizes(hub.dailyRewardSprites, {160, 200});

    GameObject* popup = nullptr;
    auto* window = AddWindow<DailyRewardWindow>(w, canvas, "DailyRewardWindow", popup);
    GameObject* row = UiObject(w, "Days", popup);
    for (int k = 0; k < 7; ++k) {
        GameObject* cell = UiObject(w, fmt::format("Day{}", k + 1), row);
        Day* day = cell->AddComponent<Day>();
        // dayBtn counts from 0 while the visible label counts from 1: k = 0 becomes "Day 1".
        day->dayBtn = k;
        day->dayStr = fmt::format("Day {}", k + 1);
        day->coinReward = kSceneCoins[k];
        day->gemReward = kSceneGems[k];
        // The seventh cell is the week's big box: its own picture, no glow.
        const bool last = k == Day::kLastDay;
        day->dayBox = AddImage(w, "DayBox", cell, last ? "daily_box_week" : hub.dailyRewardSprites[2]);
        day->dayTxt = AddText(w, "DayText", cell);
        day->DisplayCoinText = AddText(w, "CoinText", cell);
        day->steakText = AddText(w, "StreakText", cell);
        day->today = &AddImage(w, "Today", cell, "daily_today")->gameObject();
        day->fillers = &AddImage(w, "Fillers", cell, "daily_filled")->gameObject();
        day->claimed = &AddImage(w, "Claimed", cell, "tick")->gameObject();
        // The seventh cell's glow reference stays null, which is why the loop below tests each
        // mark.
        if (!last) day->glow = &AddImage(w, "Glow", cell, "daily_glow")->gameObject();
        day->claimButton = &AddButton(w, "ClaimButton", cell, day, &Day::ClaimReward)->gameObject();
        // These four marks depend on the day's state, so they start hidden until it is known.
        for (GameObject* mark : {day->today.get(), day->claimed.get(), day->glow.get(), day->claimButton.get()})
            if (mark) mark->SetActive(false);
        // Cells are added in order, so days[k] is the cell whose dayBtn is k.
        rewards->days.emplace_back(day);
    }
    rewards->puzzleSprites = {"puzzle_0", "puzzle_1", "puzzle_2", "puzzle_3", "puzzle_4"};
    // The puzzle starts on the first of the five pictures.
    rewards->puzzleImage = AddImage(w, "PuzzleImage", popup, rewards->puzzleSprites[0]);
    AddButton(w, "PuzzleClaimButton", popup, rewards, &DailyRewards::ClaimPuzzleReward);
    AddButton(w, "CloseButton", popup, window, &DailyRewardWindow::CloseDailyRewardWindow);
    LoadDailyRewardReminders(*rewards);
}

// --- the daily claim popup (registered; no control opens it) ---

void BuildDailyClaimPopup(engine::World& w, GameObject* canvas) {
    GameObject* popup = nullptr;
    auto* window = AddWindow<ClaimDailyRewardWindow>(w, canvas, "ClaimDailyRewardWindow", popup);
    window->coinsDisplay = &AddImage(w, "CoinsDisplay", popup, "reward_coins")->gameObject();
    window->coinsText = AddText(w, "Amount", window->coinsDisplay.get());
    window->gemsDisplay = &AddImage(w, "GemsDisplay", popup, "reward_gems")->gameObject();
    // Despite its general name, rewardText is the amount inside the gems display; the coins have
    // their own text.
    window->rewardText = AddText(w, "Amount", window->gemsDisplay.get());
    GameObject* bubble = UiObject(w, "AdsUp", popup);
    window->adsUpAnimation = bubble;
    window->adsUpImage = AddImage(w, "Sign", bubble, window->plusAdsUp);
    window->adsUpText = AddText(w, "Amount", bubble);
    bubble->SetActive(false);
    AddButton(w, "ClaimAdButton", popup, window, &ClaimDailyRewardWindow::WatchAdFor2XClaim);
    AddButton(w, "WelcomeClaimButton", popup, window, &ClaimDailyRewardWindow::claimWelcomReward);
    AddButton(w, "BackButton", popup, window, &ClaimDailyRewardWindow::ActivatePreviosScreen);
    // The effect is borrowed from a CoinAnimation found in the world. If there is none, the field
    // stays unset.
    if (auto* coin = w.FindObjectOfType<CoinAnimation>(true)) window->inGameCoinEffect = &coin->gameObject();
}

}  // namespace

// Appends to the four lists without clearing them, so a second load would add the texts again.
// Texts are added only as complete title and message pairs, so one index matches across the lists
// as long as they start at equal length.
void LoadReminderTexts(const std::string& table, std::vector<std::string>& titlesEnglish,
                       std::vector<std::string>& messagesEnglish, std::vector<std::string>& titlesArabic,
                       std::vector<std::string>& messagesArabic) {
    const auto file = LocalizationSettings::StringsFolder() / (table + ".json");
    std::ifstream in(file);
    // Parsing with exceptions off turns broken JSON into a discarded value, and an unopened file
    // gives a null one. Neither is an object, so both end in the error below with the lists
    // untouched.
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!j.is_object() || !j.contains("entries") || !j["entries"].is_array()) {
        engine::Debug::LogError("The reminder texts cannot be read from " + file.string());
        return;
    }
    // Keys "Title<n>" and "Message<n>" pair by n.
    std::map<std::string, std::pair<std::string, std::string>> titles, messages;
    for (const nlohmann::json& e : j["entries"]) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string()) continue;
        const std::string key = e["key"].get<std::string>();
        const std::string en = e.value("en", ""), ar = e.value("ar", "");
        // Cutting the prefix leaves the pairing key: "Title3" and "Message3" both become "3". A
        // repeated key replaces the earlier texts.
        if (key.rfind("Title", 0) == 0) titles[key.substr(5)] = {en, ar};
        if (key.rfind("Message", 0) == 0) messages[key.substr(7)] = {en, ar};
    }
    // The map sorts its keys as text, so "10" comes before "2"; the list order is not numeric once
    // there are ten or more pairs.
    for (const auto& [n, title] : titles) {
        auto it = messages.find(n);
        // A title without a message is dropped. A message without a title is never looked up.
        if (it == messages.end()) continue;
        titlesEnglish.push_back(title.first);
        titlesArabic.push_back(title.second);
        messagesEnglish.push_back(it->second.first);
        messagesArabic.push_back(it->second.second);
    }
}

void LoadDailyRewardReminders(DailyRewards& rewards) {
    // The arguments go title then message for English, then the same for Arabic; all four are
    // string lists, so a swap would compile unnoticed.
    LoadReminderTexts("DailyRewardReminders", rewards.dailyNotificationTitle_English,
                      rewards.dailyNotificationMessage_English, rewards.dailyNotificationTitle_Arabic,
                      rewards.dailyNotificationMessage_Arabic);
}

// Meant to run once per world, after the hub's dailyRewards is set: the builders append to lists
// and create objects, so another run would duplicate them. A builder that lacks its window or
// rewards reports it and returns, leaving the others to go on.
void BuildRewardsScene(engine::World& world, GameManager& hub) {
    GameObject* canvas = world.FindPath("Canvas");
    CompleteRewardPopup(world, hub);
    CompleteFreeGiftJourney(world, hub);
    BuildLoginCalendar(world, hub, canvas);
    BuildDailyClaimPopup(world, canvas);
}
