/*
 * Sends the popup's two buttons to other windows through its own UI reference or, if that is
 * unset, the global UIManager; with neither, a click does nothing.
 */
#include "goals/SeasonPassTierCompleteWindow.h"

#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "goals/SeasonPassWindow.h"

namespace Assets::Brimvale::Scripts::UI {

void SeasonPassTierCompleteWindow::ShowClick() {
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<SeasonPassWindow>();
}

void SeasonPassTierCompleteWindow::OnClickCloseBtn() {
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
