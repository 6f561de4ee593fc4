/*
 * Shows the day's missions as rows and keeps a countdown running while the window is open. Show
 * fills the header and calls Populate, which replaces the rows and restarts the timer; a claimed
 * row calls Populate again. The window owns the row objects through activeViews and the timer
 * through timerHandle_, and Close releases both.
 */
#include "goals/MissionsWindow.h"

#include <cstdio>
#include <string>

#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/MissionManager.h"
#include "core/SoundManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/MissionView.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// The total shown when there is no mission manager to ask.
constexpr int kDefaultDailyMissions = 3;

}  // namespace

std::string MissionsWindow::FormatTimeLeft(engine::TimeSpan left) {
    if (left.Ticks() < 0) left = engine::TimeSpan();
    // Counts whole hours over the full span, so days are not lost: 1 day and 2 hours reads
    // 26:00:00, and 3 hours, 5 minutes and 9 seconds reads 03:05:09.
    const long long hours = static_cast<long long>(left.Ticks() / engine::TimeSpan::kTicksPerHour);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, left.Minutes(), left.Seconds());
    return text;
}

void MissionsWindow::Show() {
    Window::Show();
    MissionManager* manager = MissionManager::instance.get();
    if (!active && manager) active = manager->missions;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Without a save the count is 0. With 2 of 3 done the label reads "2/3" and the bar fills to
    // about 0.67; a total of 0 leaves the bar empty.
    const int done = save ? save->DailyMissionCount() : 0;
    const int total = manager ? manager->dailyMissionsCount : kDefaultDailyMissions;
    if (dailyMissionLeftText) dailyMissionLeftText->text = std::to_string(done) + "/" + std::to_string(total);
    if (dailyMissionBar)
        dailyMissionBar->set_fillAmount(total != 0 ? static_cast<float>(done) / static_cast<float>(total)
                                                   : 0.0f);
    Populate();
}

void MissionsWindow::Populate() {
    // Old rows go first, or a rebuild would list every mission twice.
    DeleteAll();
    // One countdown at a time: a claim rebuilds the list while the window stays open.
    if (timerHandle_) StopRoutine(timerHandle_);
    timerHandle_ = StartRoutine(TimerRoutine());

    GameSavedDataManager* save = GameSavedDataManager::Get();
    // A balance of exactly 1000 enables the button and 999 does not; without a save it stays
    // disabled.
    if (engine::Button* buyAll = buyAllBtn.get()) buyAll->interactable = save && save->gem() >= kBuyAllGems;

    if (!active) return;
    if (missionViewTemplate.empty() || !missionHolder) {
        engine::Debug::LogError("MissionsWindow: no row template or row holder; the missions are not listed");
        return;
    }
    // A copy: a row's claim may change the set while the rows are made.
    const auto missions = active->GetMissions();
    for (size_t i = 0; i < missions.size(); ++i) {
        const auto& mission = missions[i];
        engine::GameObject* row = gameObject().world().Instantiate(missionViewTemplate, missionHolder.get());
        MissionView* view = row ? row->GetComponent<MissionView>() : nullptr;
        // All rows share one template, so the first failure ends the listing. The object just made
        // is not yet in activeViews and has to be destroyed here, as DeleteAll would not find it.
        if (!view) {
            engine::Debug::LogError("MissionsWindow: the row template " + missionViewTemplate +
                                    " makes no mission row; the missions are not listed");
            if (row) gameObject().world().Destroy(row);
            return;
        }
        row->name = missionViewTemplate + std::to_string(i);  // by list position, for scripts
        activeViews.push_back(view);
        view->Init(mission, this);
    }
}

void MissionsWindow::DeleteAll() {
    // A row already destroyed elsewhere yields null and is skipped.
    for (const auto& v : activeViews)
        if (MissionView* view = v.get()) gameObject().world().Destroy(&view->gameObject());
    activeViews.clear();
}

void MissionsWindow::CloseButton() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    // The window's own manager is preferred, with the global one as fallback.
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get())
        ui->OpenWindow<GameWindow>();
    else
        engine::Debug::LogError("MissionsWindow.CloseButton: no window manager");
}

void MissionsWindow::Close() {
    // The handle is cleared too, so the next Populate does not try to stop a timer that has
    // already ended.
    if (timerHandle_) {
        StopRoutine(timerHandle_);
        timerHandle_ = {};
    }
    DeleteAll();
    Window::Close();
}

engine::Routine MissionsWindow::TimerRoutine() {
    // The end of the UTC day the countdown started on, fixed for its run.
    const engine::DateTime start = TimeDifferenceManager::UtcNow();
    // The end is 23:59:59.999. A start at 20:00:00 shows 03:59:59, and a window left open past
    // midnight stays at 00:00:00 until Populate starts a new countdown.
    const engine::DateTime end = start.Date().Add(engine::TimeSpan(0, 23, 59, 59)).AddMilliseconds(999);
    while (true) {
        if (dailyMissionTimeDisplay)
            dailyMissionTimeDisplay->text = FormatTimeLeft(end - TimeDifferenceManager::UtcNow());
        if (GameSavedDataManager* save = GameSavedDataManager::Get();
            save && save->UserDataSaveTime().DayOfYear() != engine::DateTime::Now().DayOfYear())
            save->set_DailyMissionCount(0);
        co_await engine::WaitSeconds(1);
    }
}

}  // namespace Assets::Brimvale::Scripts::UI
