/*
 * Enabling the popup writes the hub's current free-gem amount into its text and has the store turn
 * its buttons on; closing it opens the game window.
 */
#include "trade/NotEnoughGemWindow.h"

#include <string>

#include "core/FreeGems.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "trade/StoreWindow.h"

namespace Assets::Brimvale::Scripts::UI {

void NotEnoughGemWindow::OnEnable() {
    GameManager* hub = GameManager::instance.get();
    // Without a hub or a free-gem booster the text keeps its earlier content.
    if (engine::Text* t = gemText.get())
        if (FreeGems* gems = hub ? hub->freeGemBooster.get() : nullptr) t->text = std::to_string(gems->GetRewardAmount());
    // The window's own manager is used when set, otherwise the global one.
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (StoreWindow* store = ui ? ui->GetWindow<StoreWindow>() : nullptr) store->TurnButtonInteractableOn();
}

void NotEnoughGemWindow::CloseNotEnoughGemsWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
