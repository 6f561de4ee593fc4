/*
 * Turns the saved claim time and day number into the state of the login cells, and pays claims.
 * Awake copies the reward data set from PlayerPrefs onto the cells, then CheckDailyReward picks
 * available or notAvailable by the time since the last claim. claimReward pays the current cell,
 * stamps the time, schedules the reminder and updates the day. The puzzle reward runs apart from
 * this, on the save's piece count.
 */
#include "goals/DailyRewards.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/ClaimRewardWindow.h"
#include "core/DailyReminder.h"
#include "core/CoinAnimation.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/SoundManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/DailyRewardWindow.h"
#include "goals/Day.h"

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// The hub's reference is preferred, with the global instance as the fallback when the hub or its
// reference is missing.
UIManager* Ui() {
    GameManager* hub = GameManager::instance.get();
    if (UIManager* ui = hub ? hub->uiManager.get() : nullptr) return ui;
    return UIManager::UI.get();
}

GameSavedDataManager* Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) LogMissingOnce("GameSavedDataManager (the login rewards)");
    return save;
}

void ButtonSound() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

void ShowPlayButton() {
    if (UIManager* ui = Ui())
        if (engine::GameObject* play = ui->mainPlayBTN.get()) play->SetActive(true);
}

// The data set's entries; nullopt when the text is not an array of {coins, gems} integers.
std::optional<std::vector<DailyRewards::RewardsData>> Parse(const std::string& text) {
    // Parsed with exceptions off, so malformed text comes back as a discarded value to test
    // instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return std::nullopt;
    std::vector<DailyRewards::RewardsData> out;
    for (const nlohmann::json& e : j) {
        // One bad entry rejects the whole set, so the cells are not filled from half of it. A
        // first entry with coins 50 and gems 0 followed by one without gems gives nullopt, and so
        // does an amount written as 50.0.
        if (!e.is_object() || !e.contains("coins") || !e.contains("gems") || !e["coins"].is_number_integer() ||
            !e["gems"].is_number_integer())
            return std::nullopt;
        out.push_back({e["coins"].get<int>(), e["gems"].get<int>()});
    }
    return out;
}

}  // namespace

void DailyRewards::Awake() {
    AssignData();
}

void DailyRewards::AssignData() {
    const std::string text = engine::PlayerPrefs::GetString(kDataKey, "");
    if (text.empty()) {
        engine::Debug::LogWarning("DailyRewards: no login reward data set; the day cells keep their own rewards");
        return;
    }
    auto parsed = Parse(text);
    if (!parsed) {
        engine::Debug::LogError("DailyRewards: the login reward data set cannot be read; the day cells keep their own rewards");
        return;
    }
    daysRewards = std::move(*parsed);
    // Stops at the shorter list: seven entries and five cells fill five. An empty cell reference
    // is skipped but still uses up its index, so entry and cell positions stay matched.
    for (size_t i = 0; i < daysRewards.size() && i < days.size(); ++i)
        if (Day* day = days[i].get()) {
            day->coinReward = daysRewards[i].coins;
            day->gemReward = daysRewards[i].gems;
        }
}

void DailyRewards::CheckDailyReward() {
    ButtonSound();
    GameSavedDataManager* save = Save();
    if (!save) return;
    const auto stamp = save->DailyDay();
    // Stays empty when the stamp is missing, empty or unreadable, and all three are treated as a
    // first claim. A stamp of "0" that does not parse is accepted without the warning.
    std::optional<engine::DateTime> last;
    if (stamp && !stamp->empty()) {
        last = engine::DateTime::FromBinaryText(*stamp);
        if (!last && *stamp != "0")
            engine::Debug::LogWarning("DailyRewards: the last claim time cannot be read; taken as no claim yet");
    }
    if (!last) {
        available();
    } else {
        oldfreedate = *last;
        // Measures a full day from the claim in UTC, not a change of date: after a claim at 18:00
        // the next opens at 18:00 the following day, that exact moment included.
        if (TimeDifferenceManager::UtcNow() < oldfreedate.AddDays(1)) {
            ShowPlayButton();
            notAvailable();
        } else {
            available();
        }
    }
    const int pieces = save->puzzleCount();
    if (engine::Image* image = puzzleImage.get()) {
        // The piece count is the picture's index. With five pictures, counts 0 to 4 have one; 5
        // logs an error and leaves the present picture.
        if (pieces >= 0 && pieces < static_cast<int>(puzzleSprites.size()))
            image->spriteId = puzzleSprites[static_cast<size_t>(pieces)];
        else
            engine::Debug::LogError(fmt::format("DailyRewards: no puzzle picture for {} pieces", pieces));
    }
}

void DailyRewards::available() {
    ShowPlayButton();
    GameSavedDataManager* save = Save();
    if (!save) return;
    // Cells are compared by their dayBtn. With a saved day of 2, cells 0 and 1 show as claimed, 2
    // as available and 3 onwards as unavailable.
    const int d = save->DailyReward();
    for (const engine::Ref<Day>& ref : days) {
        Day* day = ref.get();
        if (!day) continue;
        if (day->dayBtn < d)
            day->rewardClaimed();
        else if (day->dayBtn == d)
            day->rewardAvailable();
        else
            day->rewardUnavailable(true);
    }
    // The cells are set in any case, but the window opens by itself only once the tutorial is
    // recorded as completed.
    if (save->tutorialCompleted() == 1) {
        if (UIManager* ui = Ui())
            ui->OpenWindow<DailyRewardWindow>();
        else
            LogMissingOnce("UIManager (the login reward window)");
    }
}

void DailyRewards::notAvailable() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    // With a saved day of 2, cells 0 and 1 show as claimed, while 2 and later are unavailable,
    // here with false where available passes true. No window is opened.
    const int d = save->DailyReward();
    for (const engine::Ref<Day>& ref : days) {
        Day* day = ref.get();
        if (!day) continue;
        if (day->dayBtn < d)
            day->rewardClaimed();
        else
            day->rewardUnavailable(false);
    }
}

void DailyRewards::claimReward() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    const int d = save->DailyReward();
    // Here the day is a position in the list, while the display compares dayBtn, so the cells must
    // be listed in dayBtn order starting from 0. A day out of range or an empty slot returns
    // before anything is paid or stamped.
    Day* day = d >= 0 && d < static_cast<int>(days.size()) ? days[static_cast<size_t>(d)].get() : nullptr;
    if (!day) {
        engine::Debug::LogError(fmt::format("DailyRewards: day {} has no cell; nothing is paid", d));
        return;
    }
    if (day->coinReward > 0) save->set_coin(day->coinReward);
    if (day->gemReward > 0) save->set_gem(day->gemReward);
    // This stamp is what CheckDailyReward measures from, so writing it closes the reward for a
    // day.
    save->set_DailyDay(TimeDifferenceManager::UtcNow().ToBinaryText());
    SetPushNotification();

    UIManager* ui = Ui();
    if (UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr) {
        overlay->Show();
        // Set before the effect starts, so the coins leave from the claimed cell.
        overlay->CoinanimStartPoint = &day->transform();
        overlay->PlayAnimationEffects<CoinAnimation>();
    }
    if (ui) ui->OpenWindow<GameWindow>();
    save->set_DailyReward(1);
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
    // Comes last, after the payout, the claim time and the day have been set.
    save->savePrefData(SaveDataTypes::countersData);
}

void DailyRewards::SetPushNotification() {
    const DailyReminder texts{dailyNotificationTitle_English, dailyNotificationMessage_English,
                              dailyNotificationTitle_Arabic, dailyNotificationMessage_Arabic};
    // Due one day from now, the same interval CheckDailyReward uses, so the reminder arrives as
    // the next reward opens.
    texts.Schedule("DailyRewards", TimeDifferenceManager::UtcNow().AddDays(1).Ticks());
}

void DailyRewards::ClaimPuzzleReward() {
    GameSavedDataManager* save = Save();
    // With too few pieces the press does nothing, not even the click sound.
    if (!save || save->puzzleCount() < kPuzzlePieces) return;
    ButtonSound();
    // Paid here, then shown: the reward popup only shows what was given.
    save->resetPuzzleReward();
    save->set_coin(kPuzzleCoins);
    save->set_gem(kPuzzleGems);
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
    UIManager* ui = Ui();
    // Without the popup the reward is still paid; it is just not shown.
    if (ClaimRewardWindow* popup = ui ? ui->GetWindow<ClaimRewardWindow>() : nullptr) {
        popup->SetData(kPuzzleCoins, 0, kPuzzleGems);
        ui->OpenWindow<ClaimRewardWindow>();
    }
}

void DailyRewards::DelayUIActivat() {
    if (UIManager* ui = Ui()) ui->OpenWindow<GameWindow>();
}
