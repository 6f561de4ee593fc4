/*
 * Plays the button sound and opens the HUD, preferring the window's own UI reference over the
 * global manager; without either, nothing opens.
 */
#include "goals/NotifyGuideWindow.h"

#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"

namespace Assets::Brimvale::Scripts::UI {

void NotifyGuideWindow::CloseNotifyGuideWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
