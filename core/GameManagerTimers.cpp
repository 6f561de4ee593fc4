// The game manager's per-frame countdowns, the free-gift cycle and the offer grants.
#include <fmt/format.h>

#include "backend/AdsManager.h"
#include "core/ClaimRewardWindow.h"
#include "core/CoinAnimation.h"
#include "core/FreeCoinsBooster.h"
#include "core/FreeGems.h"
#include "core/FreeRVWindow.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/GemAnimation.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "trade/StoreWindow.h"

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::FreeRVWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

using SavedText = GameSavedDataManager::SavedText;

// A text that is absent and one that is present but empty both count as no value. The first test
// guards the dereference in the second.
bool Empty(const SavedText& t) {
    return !t || t->empty();
}

// A stamp's date-time; an unreadable text counts as no stamp, with a log line.
std::optional<engine::DateTime> Stamp(const SavedText& t, const char* what) {
    if (Empty(t) || *t == "0") return std::nullopt;  // "0" is the stored "no stamp yet"
    auto d = engine::DateTime::FromBinaryText(*t);
    if (!d)
        engine::Debug::LogError(std::string("GameManager: the ") + what +
                                " stamp cannot be read; taken as none");
    return d;
}

// A missing object counts as hidden, so the code that depends on its visibility is skipped.
bool ActiveInHierarchy(const engine::Ref<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g && g->activeInHierarchy();
}

// Tolerates a missing object without a log line, as SetText does for texts: both serve
// UpdateTimers, which runs in each frame.
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->text = s;
}

// The hub's own field is preferred over the static handle. Callers have to test the result, since
// both can be empty.
SoundManager* Sound(const engine::Ref<SoundManager>& field) {
    if (SoundManager* s = field.get()) return s;
    return SoundManager::SM.get();
}

// Same rule as Sound: the hub's field first, then the static UI handle, and null when neither is
// set.
UIManager* Ui(const engine::Ref<UIManager>& field) {
    if (UIManager* ui = field.get()) return ui;
    return UIManager::UI.get();
}

// Logs on each failed call without remembering it. It suits button presses and grants;
// UpdateTimers asks GameSavedDataManager::Get directly, so a missing save does not log in each
// frame.
GameSavedDataManager* Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) engine::Debug::LogError("GameManager: no save manager; the timers and grants do nothing");
    return save;
}

// The game clock's now. Until it has synchronised it is the device's UTC time, as the clock
// itself answers; asked every frame, so the not-synchronised warning is said once here.
engine::DateTime Now() {
    TimeDifferenceManager* clock = TimeDifferenceManager::instance.get();
    if (clock && clock->isTimeSynced) return clock->GetDateTimeUtcNow();
    static bool said = false;
    if (!said) {
        said = true;
        engine::Debug::LogWarning(
            "GameManager: the game clock is not synchronised yet; the timers use device time");
    }
    return engine::DateTime::UtcNow();
}

// The store's buttons are usable again once a free reward is asked for.
void StoreButtonsOn() {
    // A free function has no hub field to look at, so it goes straight to the static handle.
    // Without a manager or a store window there is nothing to enable.
    UIManager* ui = UIManager::UI.get();
    if (auto* store = ui ? ui->GetWindow<Assets::Brimvale::Scripts::UI::StoreWindow>() : nullptr)
        store->TurnButtonInteractableOn();
}

}  // namespace

std::string GameManager::FormatCountdown(engine::TimeSpan r) {
    const int h = r.Hours(), m = r.Minutes(), sec = r.Seconds();
    // Written every frame: two-digit fields are spelt out by hand, anything else by fmt.
    auto twoDigits = [](int v) { return v >= 0 && v <= 99; };
    // The hand-written path below has room for exactly two digits per part. A negative part or one
    // of 100 or more would come out as wrong characters there, so it goes to fmt.
    if (!twoDigits(h) || !twoDigits(m) || !twoDigits(sec))
        return fmt::format("{:02}:{:02}:{:02}", h, m, sec);
    // Tens come from the division and units from the remainder: 5 h 7 min 9 s gives "05:07:09".
    // The array has no terminating null, which is why the size is passed when the string is made.
    const char text[8] = {static_cast<char>('0' + h / 10),   static_cast<char>('0' + h % 10),   ':',
                          static_cast<char>('0' + m / 10),   static_cast<char>('0' + m % 10),   ':',
                          static_cast<char>('0' + sec / 10), static_cast<char>('0' + sec % 10)};
    return std::string(text, sizeof text);
}

// Works through gates that get narrower: the specials countdown needs its text visible, the gift
// and spin countdowns need inGame, and the daily claims also need the store visible.
void GameManager::UpdateTimers() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    // One reading serves the whole pass, so the countdowns of a frame agree with each other.
    const engine::DateTime now = Now();

    engine::Text* special = specialEndsInTimer.get();
    if (special && special->gameObject().activeInHierarchy()) {
        if (auto stamp = Stamp(save->dailySpecialTimer(), "daily-specials")) {
            oldfreedate = *stamp;
            currentTime = stamp->AddHours(12) - now;
            SetText(specialEndsInTimer, FormatCountdown(currentTime));
        }
    }
    // Before PlayGame the gift cycle must not be started from here; PlayGame does that itself
    // right after setting the flag.
    if (!inGame) return;

    // The free-gift cycle.
    auto rv = Stamp(save->freeRewardTimer(), "free-gift");
    // With no readable stamp, setUpFreeRvCoinGem writes one, so the following frame takes the
    // countdown branch.
    if (!rv) {
        setUpFreeRvCoinGem();
    } else if (now < rv->AddHours(freeRewardDelay)) {
        // With the default delay of 6 hours, a stamp of 10:00 and a clock of 13:30 show 02:30:00.
        // At exactly 16:00 the test above fails and the last branch renews the cycle.
        oldRvTime = *rv;
        currentRvTime = rv->AddHours(freeRewardDelay) - now;
        SetText(freeRvTimer, FormatCountdown(currentRvTime));
        if (ActiveInHierarchy(freeRvPopUp)) SetText(freeRVPopupTimer, FormatCountdown(currentRvTime));
    } else {
        // setUpFreeRvCoinGem tests the same limit with >=, the exact opposite of the < above. If
        // the two differed, there would be a moment when this ran without renewing the stamp.
        setUpFreeRvCoinGem();
    }

    if (auto spin = Stamp(save->spinRewardTimer(), "spin")) {
        // The spin's 6 hours are fixed here and do not follow freeRewardDelay. Once they are over
        // the text is left as it was, since nothing in this branch writes it.
        if (now < spin->AddHours(6)) {
            oldSpinTime = *spin;
            currentSpinTime = spin->AddHours(6) - now;
            SetText(spinTimer, FormatCountdown(currentSpinTime));
        }
    }

    // While the store is hidden, its claim objects and timers are not updated; the first pass
    // after it opens sets them right.
    if (!ActiveInHierarchy(store)) return;
    auto claim = [&](const SavedText& text, const char* what, engine::DateTime& old,
                     engine::TimeSpan& current, const engine::Ref<engine::GameObject>& time,
                     const engine::Ref<engine::GameObject>& grey, const engine::Ref<engine::GameObject>& free,
                     const engine::Ref<engine::GameObject>& green, const engine::Ref<engine::Text>& timer) {
        auto stamp = Stamp(text, what);
        // No stamp means the claim has not been used, so it is open. A claim made at 09:00 is
        // still waiting at 20:30 with 12:30:00 left, and opens at 09:00 the next day.
        const bool waiting = stamp && now < stamp->AddHours(24);
        // The time and grey objects show while waiting, the free and green ones otherwise, so a
        // pair is shown at any time. Setting them in each pass makes the switch follow a claim
        // without further calls.
        SetActive(time, waiting);
        SetActive(grey, waiting);
        SetActive(free, !waiting);
        SetActive(green, !waiting);
        if (!waiting) return;
        old = *stamp;
        current = stamp->AddHours(24) - now;
        SetText(timer, FormatCountdown(current));
    };
    // The four objects have the same type, so the compiler does not notice a swap: the order is
    // time, grey, free, green.
    claim(save->dailySpecialGems(), "daily-gems", oldGemsTime, currentGemsTime, timeGems, claimGreyGems,
          freeGems, claimGreenGems, gemsTimer);
    claim(save->dailySpecialCoins(), "daily-coins", oldCoinsTime, currentCoinsTime, timeCoins, claimGreyCoins,
          freeCoins, claimGreenCoins, CoinsTimer);
}

// Has three outcomes: without a stamp it starts a cycle and keeps the gift index, after the delay
// it starts a new cycle with the index reset, and during a running cycle it just refreshes the
// gift window.
void GameManager::setUpFreeRvCoinGem() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    const engine::DateTime now = Now();
    auto stamp = Stamp(save->freeRewardTimer(), "free-gift");
    if (!stamp) {
        save->set_freeRewardTimer(now.ToBinaryText());
        save->savePrefData(SaveDataTypes::countersData);
    } else if (now >= stamp->AddHours(freeRewardDelay)) {
        // The new cycle counts from now and not from the old deadline, so an absence of 20 hours
        // gives one fresh cycle, not three.
        save->set_freeRewardTimer(now.ToBinaryText());
        // The setter adds its argument, so passing the negated index brings it to 0: after four
        // gifts, 4 + -4.
        save->set_freeRewardRVIndex(-save->freeRewardRVIndex());
        save->savePrefData(SaveDataTypes::countersData);
    }
    if (UIManager* ui = Ui(uiManager))
        if (FreeRVWindow* window = ui->GetWindow<FreeRVWindow>()) window->SetupRVWindow();
}

void GameManager::openFreeRVPopUP() {
    GameSavedDataManager* save = Save();
    // Gift indexes run from 0 to 3 within a cycle. At 4 all are taken, and the popup stays closed
    // until setUpFreeRvCoinGem resets the index.
    if (!save || save->freeRewardRVIndex() >= kFreeGiftsPerCycle) return;
    if (UIManager* ui = Ui(uiManager)) ui->OpenWindow<FreeRVWindow>();
    if (SoundManager* sound = Sound(soundManager)) sound->btnSound();
}

void GameManager::WatchADToClaimFreeRV() {
    GameSavedDataManager* save = Save();
    if (!save || save->freeRewardRVIndex() >= kFreeGiftsPerCycle) return;
    AdsManager* ads = Need(AdsManager::instance, "AdsManager.ShowRewarded");
    if (!ads) return;
    // The advertisement finishes later, possibly after this hub is destroyed by a scene change.
    // The handle then reads empty and the callback does nothing, where a captured this would
    // dangle.
    engine::Ref<GameManager> self(this);
    ads->ShowRewarded([self] {
        if (GameManager* hub = self.get()) hub->ineumStartForFreeRv();
    });
}

// Pays the gift at the current index and moves to the next. The amounts live in the gift window,
// so without that window nothing is paid and the index stays.
void GameManager::ineumStartForFreeRv() {
    GameSavedDataManager* save = Save();
    UIManager* ui = Ui(uiManager);
    FreeRVWindow* window = ui ? ui->GetWindow<FreeRVWindow>() : nullptr;
    if (!save || !window) return;
    const int index = save->freeRewardRVIndex();
    // The list's length is set apart from kFreeGiftsPerCycle, so passing the test for 4 does not
    // prove that the entry exists. With 3 entries, index 3 ends here unpaid.
    if (index < 0 || index >= static_cast<int>(window->freeRvRewards.size())) {
        engine::Debug::LogError(
            fmt::format("GameManager: free gift {} is not in the gift list; nothing paid", index));
        return;
    }
    const int amount = window->freeRvRewards[static_cast<size_t>(index)];
    // The amount alone decides the currency: 50 pays 50 gems, 51 pays 51 coins. Values in the gift
    // list have to be chosen with this limit in mind.
    const bool coins = amount > 50;
    // The overlay is decoration: its amount is set before it shows and plays, and the payment
    // below happens even if the window is absent.
    if (UIAnimationWindow* overlay = ui->GetWindow<UIAnimationWindow>()) {
        (coins ? overlay->Coins : overlay->Gems) = amount;
        overlay->Show();
        if (coins)
            overlay->PlayAnimationEffects<CoinAnimation>();
        else
            overlay->PlayAnimationEffects<GemAnimation>();
    }
    if (coins)
        save->set_coin(amount);
    else
        save->set_gem(amount);
    GameAnalytics::NewDesignEvent(fmt::format("FreeRV:{}:{}:Displayed", coins ? "Coin" : "Gem", amount));
    // Adds one to the index, after the amount was looked up with the old one and before
    // SetupRVWindow redraws, so the window shows the next gift.
    save->set_freeRewardRVIndex(1);
    updateTexts();
    window->SetupRVWindow();
    save->savePrefData(SaveDataTypes::countersData);
}

// Pays on each call and does not look at the last claim itself; UpdateTimers decides when the
// claim is offered, by showing the free and green objects.
void GameManager::ClaimDailyCoins() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    save->set_coin(kDailyCoins);
    updateTexts();
    if (UIManager* ui = Ui(uiManager))
        if (UIAnimationWindow* overlay = ui->GetWindow<UIAnimationWindow>()) {
            overlay->Coins = kDailyCoins;
            overlay->Show();
            overlay->PlayAnimationEffects<CoinAnimation>();
        }
    // Starts the 24-hour wait. UpdateTimers reads this stamp in its next pass with the store open
    // and swaps the claim objects for the countdown.
    save->set_dailySpecialCoins(Now().ToBinaryText());
    save->savePrefData(SaveDataTypes::countersData);
}

void GameManager::ClaimDailyGems() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    save->set_gem(kDailyGems);
    updateTexts();
    if (UIManager* ui = Ui(uiManager))
        if (UIAnimationWindow* overlay = ui->GetWindow<UIAnimationWindow>()) {
            overlay->Gems = kDailyGems;
            overlay->Show();
            overlay->PlayAnimationEffects<GemAnimation>();
        }
    // Gems have a stamp of their own, so claiming them does not touch the wait for coins.
    save->set_dailySpecialGems(Now().ToBinaryText());
    save->savePrefData(SaveDataTypes::countersData);
}

void GameManager::WatchAdForCoin() {
    // Done before the advertisement manager is looked up, so the store's buttons are usable again
    // even when the method returns early.
    StoreButtonsOn();
    if (SoundManager* sound = Sound(soundManager)) sound->btnSound();
    GameAnalytics::NewDesignEvent("MainMenu:NotEnoughCoin:WatchAd:rAd:Tap");
    AdsManager* ads = Need(AdsManager::instance, "AdsManager.ShowRewarded");
    if (!ads) return;
    // Held as a checked handle for the same reason as in WatchADToClaimFreeRV: the reward is
    // dropped if the hub is gone when the advertisement ends.
    engine::Ref<GameManager> self(this);
    ads->ShowRewarded([self] {
        if (GameManager* hub = self.get()) hub->giveRewardCoin();
    });
}

void GameManager::WatchAdForGem() {
    StoreButtonsOn();
    if (SoundManager* sound = Sound(soundManager)) sound->btnSound();
    GameAnalytics::NewDesignEvent("MainMenu:NotEnoughGem:WatchAd:rAd:Tap");
    AdsManager* ads = Need(AdsManager::instance, "AdsManager.ShowRewarded");
    if (!ads) return;
    engine::Ref<GameManager> self(this);
    ads->ShowRewarded([self] {
        if (GameManager* hub = self.get()) hub->giveRewardGem();
    });
}

// Called from the advertisement's callback; it hands the payment to a routine.
void GameManager::giveRewardCoin() {
    StartRoutine(RVAdIenum());
}

void GameManager::giveRewardGem() {
    StartRoutine(RVAdGemIenum());
}

engine::Routine GameManager::RVAdIenum() {
    // Waiting one frame moves the balance and window changes out of the advertisement's callback
    // and into the hub's own frame.
    co_await engine::NextFrame();
    GameSavedDataManager* save = Save();
    FreeCoinsBooster* booster = freeCoinsBooster.get();
    if (!save || !booster) {
        // Save has already logged a missing save manager, so only the missing booster needs a line
        // here.
        if (!booster)
            engine::Debug::LogError("GameManager: no free-coins point; the advertisement coins are not paid");
        co_return;
    }
    // Read once and used for both the balance and the effect, so the coins shown are the coins
    // paid.
    const int amount = booster->GetRewardAmount();
    save->set_coin(amount);
    updateTexts();
    UIManager* ui = Ui(uiManager);
    if (ui)
        if (ClaimRewardWindow* claim = ui->GetWindow<ClaimRewardWindow>())
            if (engine::GameObject* effect = claim->inGameCoinEffect.get()) {
                // Set before the object is activated, so the animation already holds the right
                // amount when it becomes active.
                if (CoinAnimation* anim = effect->GetComponent<CoinAnimation>()) anim->coinAmount = amount;
                effect->SetActive(true);
            }
    // Returns the player to the game window after the coins are paid. The gem routine has no such
    // step and leaves the open window as it is.
    if (ui) ui->OpenWindow<GameWindow>();
    Logger::LogDesignEvent("Rewarded Triggered : Free Coins");
    GameAnalytics::NewDesignEvent("MainMenu:NotEnoughCoin:WatchAd:rAd:Claim");
}

// The gem counterpart of RVAdIenum, with its own booster and effect object. The gems are paid
// first, so a missing claim window costs the player just the effect.
engine::Routine GameManager::RVAdGemIenum() {
    co_await engine::NextFrame();
    GameSavedDataManager* save = Save();
    FreeGems* booster = freeGemBooster.get();
    if (!save || !booster) {
        if (!booster)
            engine::Debug::LogError("GameManager: no free-gems point; the advertisement gems are not paid");
        co_return;
    }
    const int amount = booster->GetRewardAmount();
    save->set_gem(amount);
    if (UIManager* ui = Ui(uiManager))
        if (ClaimRewardWindow* claim = ui->GetWindow<ClaimRewardWindow>())
            if (engine::GameObject* effect = claim->inGameGemEffect.get()) {
                if (GemAnimation* anim = effect->GetComponent<GemAnimation>()) anim->gemAmount = amount;
                effect->SetActive(true);
            }
    updateTexts();
    Logger::LogDesignEvent("Rewarded Triggered : Free Gems");
    GameAnalytics::NewDesignEvent("MainMenu:NotEnoughGem:WatchAd:rAd:Claim");
}
