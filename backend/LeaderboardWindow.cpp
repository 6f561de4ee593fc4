/*
 * Asks the backend for the player's own entry on every Show and lets the answer drive the rest.
 * OnPlayerEntry restarts the reset countdown, keeps the entry in player, refreshes both boards and
 * then compares the week's version with the saved one to decide whether the week-ended window
 * opens. The countdown runs as a routine whose handle is shared by OnPlayerEntry and Close, both
 * of which end it through StopCountdown.
 */
#include "backend/LeaderboardWindow.h"

#include <algorithm>
#include <string>

#include "backend/BackendFacilities.h"
#include "backend/FriendLeaderboard.h"
#include "backend/GlobalLeaderboard.h"
#include "backend/LastWeekLeaderboardWindow.h"
#include "backend/LeaderboardEndedWindow.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/TimeDifferenceManager.h"
#include "core/TypeNames.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/backend/BackendClient.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// Null only when neither the window's own reference nor the global manager is set, so callers test
// the result.
UIManager* Manager(const engine::Ref<UIManager>& ui) {
    return ui ? ui.get() : UIManager::UI.get();
}

}  // namespace

void LeaderboardWindow::Init(UIManager* ui) {
    Window::Init(ui);
    if (GlobalLeaderboard* global = globalLeaderboard.get()) global->Init(this);
    if (FriendLeaderboard* friends = friendLeaderboard.get()) friends->Init(this);
}

void LeaderboardWindow::Show() {
    UpdateLeaderboardPlayerEntry();
    Window::Show();
}

void LeaderboardWindow::Close() {
    StopCountdown();
    Window::Close();
}

void LeaderboardWindow::OnEnable() {
    if (UIManager* ui = Manager(UI); ui && ui->hud) ui->hud->SetActive(false);
}

void LeaderboardWindow::OnDisable() {
    if (UIManager* ui = Manager(UI); ui && ui->hud) ui->hud->SetActive(true);
}

void LeaderboardWindow::CloseWindow() {
    if (UIManager* ui = Manager(UI)) ui->OpenWindow<GameWindow>();
}

void LeaderboardWindow::OpenLastWeekLeaderboard(const std::vector<platform::LeaderboardEntry>& entries,
                                                const std::optional<platform::LeaderboardEntry>& playerEntry) {
    UIManager* ui = Manager(UI);
    if (!ui) return;
    if (auto* lastWeek = ui->OpenWindow<LastWeekLeaderboardWindow>()) lastWeek->UpdateData(entries, playerEntry);
}

void LeaderboardWindow::UpdateLeaderboardPlayerEntry() {
    // The callbacks hold a reference and test it, so an answer that finds the window gone is
    // dropped.
    engine::Ref<LeaderboardWindow> self(this);
    BackendFacilities::client().GetLeaderboardAroundPlayer(
        kStatistic, 1, std::nullopt, {},
        [self](const platform::LeaderboardResult& r) {
            if (LeaderboardWindow* w = self.get()) w->OnPlayerEntry(r);
        },
        [self](const platform::BackendError& e) {
            if (LeaderboardWindow* w = self.get())
                engine::Debug::Log(FullTypeName(typeid(*w)) + " : Fetching leaderboard failed with error " +
                                   e.message + " ");
        });
}

void LeaderboardWindow::OnPlayerEntry(const platform::LeaderboardResult& result) {
    // Without this, a second answer would leave two countdowns writing the same text.
    StopCountdown();
    if (result.nextResetTicks) {
        m_TimeRoutine = StartRoutine(Countdown(*result.nextResetTicks));
    } else if (leaderboardTime) {
        leaderboardTime->text = "-";  // the service gave no reset time
    }
    // An empty answer leaves player, both boards and the saved version as they were, so the week
    // check is made again on the next opening.
    if (result.entries.empty()) {
        engine::Debug::Log(FullTypeName(typeid(*this)) + " :No entry found");
        return;
    }
    player = result.entries.front();
    if (GlobalLeaderboard* global = globalLeaderboard.get()) global->UpdateLeaderboard();
    if (FriendLeaderboard* friends = friendLeaderboard.get()) friends->UpdateLeaderboard();

    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        engine::Debug::LogError("LeaderboardWindow: no save manager; the week's version is not kept");
        return;
    }
    const int stored = save->LeaderboardVersion();
    // A stored 0 counts as no week seen yet. Stored 0 with version 12 only saves 12; stored 11
    // with 12 opens the week-ended window; stored 12 with 12 does nothing more.
    if (stored != 0 && stored < result.version) {
        UIManager* ui = Manager(UI);
        if (auto* ended = ui ? ui->OpenWindow<LeaderboardEndedWindow>() : nullptr) ended->Init(*player);
    }
    save->set_LeaderboardVersion(result.version);
}

void LeaderboardWindow::StopCountdown() {
    if (m_TimeRoutine) StopRoutine(m_TimeRoutine);
    // Emptying the handle makes a repeated call harmless.
    m_TimeRoutine = {};
}

std::string LeaderboardWindow::FormatTimeLeft(int64_t ticksLeft) {
    // Seconds are dropped: 1 day, 2 hours, 5 minutes and 40 seconds reads "1D 2H 5M".
    const engine::TimeSpan left(std::max<int64_t>(0, ticksLeft));
    return std::to_string(left.Days()) + "D " + std::to_string(left.Hours()) + "H " + std::to_string(left.Minutes()) +
           "M";
}

// Each pass works from the clock again, so waiting errors do not add up. It has no end of its own
// and stays at zero after the reset until StopCountdown.
engine::Routine LeaderboardWindow::Countdown(int64_t nextResetTicks) {
    while (true) {
        const int64_t now = TimeDifferenceManager::UtcNow().Ticks();
        if (leaderboardTime) leaderboardTime->text = FormatTimeLeft(nextResetTicks - now);
        co_await engine::WaitSeconds(30);
    }
}

}  // namespace Assets::Brimvale::Scripts::UI
