/*
 * Hides the HUD while the store screen is enabled and brings it back when the screen is disabled.
 * Enabling also notifies the store manager, makes the buttons usable and fills in the two free
 * reward amounts from their boosters. A missing manager, text or booster skips just its own step.
 * CloseStoreWindow only opens another window; the HUD's return is left to OnDisable.
 */
#include "trade/StoreWindow.h"

#include <string>

#include "backend/MainWindow.h"
#include "core/FreeCoinsBooster.h"
#include "core/FreeGems.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "trade/StoreManager.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// The window's own reference wins and the shared instance is the fallback; both can be empty, so
// callers test the result.
UIManager* Manager(const engine::Ref<UIManager>& own) {
    return own ? own.get() : UIManager::UI.get();
}

}  // namespace

void StoreWindow::OnEnable() {
    engine::PlayerPrefs::SetInt(StoreManager::kShopKey, 1);
    GameManager* hub = GameManager::instance.get();
    if (StoreManager* store = hub ? hub->storeManager.get() : nullptr)
        store->OnActivateStore();
    else
        MissingReference("GameManager.storeManager");
    if (UIManager* ui = Manager(UI))
        if (engine::GameObject* hud = ui->hud.get()) hud->SetActive(false);
    // OnDisable leaves the buttons as they are, so they may still be off from an earlier visit.
    TurnButtonInteractableOn();
    if (hub) {
        if (engine::Text* t = freeCoinsAmountText.get())
            if (FreeCoinsBooster* coins = hub->freeCoinsBooster.get()) t->text = std::to_string(coins->GetRewardAmount());
        if (engine::Text* t = freeGemsAmountText.get())
            if (FreeGems* gems = hub->freeGemBooster.get()) t->text = std::to_string(gems->GetRewardAmount());
    }
}

void StoreWindow::OnDisable() {
    if (UIManager* ui = Manager(UI))
        if (engine::GameObject* hud = ui->hud.get()) hud->SetActive(true);
}

void StoreWindow::CloseStoreWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    UIManager* ui = Manager(UI);
    if (!ui) return;
    GameManager* hub = GameManager::instance.get();
    // Closing during play returns to the game window; without a running game, or without a hub, it
    // goes to the main window.
    if (hub && hub->inGame)
        ui->OpenWindow<GameWindow>();
    else
        ui->OpenWindow<MainWindow>();
}

void StoreWindow::TurnButtonInteractableOn() {
    for (const auto& b : allStoreButtons)
        if (engine::Button* button = b.get()) button->interactable = true;
    showAppOpen = true;
}

void StoreWindow::TurnButtonInteractableOff() {
    for (const auto& b : allStoreButtons)
        if (engine::Button* button = b.get()) button->interactable = false;
}

}  // namespace Assets::Brimvale::Scripts::UI
