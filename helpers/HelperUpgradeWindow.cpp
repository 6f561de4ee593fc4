/*
 * Closing plays the pop-up close sound and opens the game window through this window's own UI
 * manager, or the global one when unset.
 */
#include "helpers/HelperUpgradeWindow.h"

#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

namespace Assets::Brimvale::Scripts::UI {

void HelperUpgradeWindow::CloseHelperUpgradeWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
