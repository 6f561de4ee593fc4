/*
 * Leads from the warning to the game window or the settings, using only the window's own manager
 * reference; without it a button reports the gap and opens nothing.
 */
#include "backend/NotSavingYourProgressWindow.h"

#include "backend/SettingWindow.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

namespace Assets::Brimvale::Scripts::UI {

void NotSavingYourProgressWindow::CloseButton() {
    if (!UI) return MissingReference("window manager (Window.UI)");
    UI->OpenWindow<GameWindow>();
}

void NotSavingYourProgressWindow::SettingsButton() {
    if (!UI) return MissingReference("window manager (Window.UI)");
    UI->OpenWindow<SettingWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
