/*
 * Puts the popup up through its own Show rather than OpenWindow, and closes it with a sound if a
 * sound manager exists.
 */
#include "backend/LoadAdWindow.h"

#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"

namespace Assets::Brimvale::Scripts::UI {

// Only keeps the manager; the base Init is not called.
void LoadAdWindow::Init(UIManager* ui) {
    UI = ui;
}

void LoadAdWindow::CloseAdNotAvailableWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    Close();
}

void LoadAdWindow::ShowOverOpenWindow() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) {
        engine::Debug::LogWarning("LoadAdWindow: no window manager in this scene; nothing shown");
        return;
    }
    if (LoadAdWindow* window = ui->GetWindow<LoadAdWindow>()) window->Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
