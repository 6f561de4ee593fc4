/*
 * Handles the close button: plays the click, then opens GameWindow through the window's own UI
 * reference or, without one, through the global UIManager.
 */
#include "goals/DailyRewardWindow.h"

#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void DailyRewardWindow::CloseDailyRewardWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<GameWindow>();
}
