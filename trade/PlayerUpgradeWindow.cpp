/*
 * Show fills in the profile and the upgrade panel, starts a tutorial if the current task calls for
 * it, and then lets the base class show the window. The button methods hold no upgrade logic: each
 * looks up the manager through Manager and forwards the press, with hadi as the character where
 * one is needed. Prices, levels and redrawing stay with PlayerUpgradeManager.
 */
#include "trade/PlayerUpgradeWindow.h"

#include "core/BoostersType.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/TaskType.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "trade/PlayerUpgradeManager.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// Looked up on each use and not stored, so a manager the hub gets later is still found. Callers
// must test the result for null.
PlayerUpgradeManager* Manager() {
    GameManager* hub = GameManager::instance.get();
    PlayerUpgradeManager* manager = hub ? hub->playerUpgradeManager.get() : nullptr;
    if (!manager) engine::Debug::LogError("PlayerUpgradeWindow: no player upgrade manager; button does nothing");
    return manager;
}

}  // namespace

void PlayerUpgradeWindow::Show() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (save) {
        // With no stored name the label is cleared, so it does not keep its earlier text.
        if (engine::Text* name = playerName.get()) name->text = save->playerName().value_or("");
        const int index = save->ProfileImagenumber();
        // An index outside the list leaves the picture as it is.
        if (engine::Image* image = profileImage.get();
            image && index >= 0 && index < static_cast<int>(playerData.profileImages.size()))
            image->spriteId = playerData.profileImages[static_cast<size_t>(index)];
    }
    if (PlayerUpgradeManager* manager = Manager()) manager->updatePanel(PlayerNames::hadi);
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    // A missing key reads as 0, so the tutorial can start on a fresh install. The task pointers
    // are tested before their fields are read, and this order must stay.
    if (engine::PlayerPrefs::GetInt("StackingTutorial", 0) == 0 && tasks && tasks->currentTask &&
        tasks->currentTask->taskType == TaskType::UseBooster &&
        tasks->currentTask->boosterType == BoostersType::UpgradePlayerHerding) {
        GameManager* hub = GameManager::instance.get();
        if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr)
            tutorial->EnterStackUpgradeTutorial();
    }
    // Called last, so the window appears with its contents already filled in.
    Window::Show();
}

void PlayerUpgradeWindow::PlayerSpeedUpgrade() {
    if (auto* m = Manager()) m->upgradeSpeed(PlayerNames::hadi);
}
void PlayerUpgradeWindow::PlayerStackCapacityUpgrade() {
    if (auto* m = Manager()) m->upgradeCapacity(PlayerNames::hadi);
}
void PlayerUpgradeWindow::PlayerHerdingCapacityUpgrade() {
    if (auto* m = Manager()) m->upgradeHerding(PlayerNames::hadi);
}
// The button only asks for the advertisement; the level arrives later through the manager's
// callback, which redraws the panel itself.
void PlayerUpgradeWindow::PlayerSpeedUpgradeWithAd() {
    if (auto* m = Manager()) m->upgradeSpeedWithAd();
}
void PlayerUpgradeWindow::PlayerStackCapacityUpgradeWithAd() {
    if (auto* m = Manager()) m->upgradeCapacityWithAd();
}
void PlayerUpgradeWindow::PlayerHerdingCapacityUpgradeWithAd() {
    if (auto* m = Manager()) m->upgradeHerdingWithAd();
}
void PlayerUpgradeWindow::PlayerStackCapacityUpgradeFree() {
    if (auto* m = Manager()) m->afteradHerding();
}

void PlayerUpgradeWindow::CloseUpgradesWindow() {
    // The window's own UI reference is preferred, with the global one as fallback. The click
    // sounds even if neither is there.
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

}  // namespace Assets::Brimvale::Scripts::UI
