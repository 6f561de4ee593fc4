/*
 * Rebuilds the list of rows from the achievement manager. Populate destroys the old rows, has the
 * factory make one for each level, fills it with Setup and finally moves completed achievements to
 * the end; OnEnable starts this once UI is set.
 */
#include "goals/AchievementWindow.h"

#include <optional>

#include "core/AchievementManager.h"
#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "goals/AchievementView.h"
#include "goals/AchievementViewFactory.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void AchievementWindow::Show() {
    Window::Show();
}

// Not while the scene is still being put together: rows come once the window manager has it.
void AchievementWindow::OnEnable() {
    if (UI) Populate();
}

void AchievementWindow::Populate() {
    for (const auto& row : achievementViews)
        if (AchievementView* view = row.get()) engine::Destroy(&view->gameObject());
    achievementViews.clear();
    AchievementManager* manager = AchievementManager::Get();
    if (!manager) {
        engine::Debug::LogWarningOnce("achievement-window-no-manager",
                                      "AchievementWindow: no achievement manager; no rows");
        return;
    }
    for (const AchievementLevel& level : manager->GetAchievements()) {
        AchievementView* view = AchievementViewFactory::Create(viewContainer.get(), achievementViewTemplate);
        if (!view) return;  // logged by the factory; the other rows would fail the same way
        achievementViews.emplace_back(view);
        // A title the manager does not know counts as not closed.
        const Achievement* achievement = manager->GetAchievement(level.Title());
        view->Setup(level, achievement && achievement->IsCompleted());
    }
    // Setup has already sent closed rows to the end, but rows made later were added behind them.
    // Repeating the move when all exist settles it: A, B, C with A completed become B, C, A.
    for (const auto& row : achievementViews) {
        AchievementView* view = row.get();
        const std::optional<std::string> title = view ? view->GetTitle() : std::nullopt;
        const Achievement* achievement = title ? manager->GetAchievement(*title) : nullptr;
        if (achievement && achievement->IsCompleted()) view->transform().SetAsLastSibling();
    }
}

void AchievementWindow::CloseWindow() {
    // Falls back on the shared manager when this window has none.
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<GameWindow>();
}
