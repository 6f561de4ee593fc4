/*
 * Closing the popup plays the button sound and opens the game window, through the window's own
 * manager or else the global one.
 */
#include "trade/NotEnoughSkipItsWindow.h"

#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

namespace Assets::Brimvale::Scripts::UI {

void NotEnoughSkipItsWindow::CloseNotEnoughSkipItsWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
