/*
 * Pays the gift into the save, brings the game window back and then raises the welcome event, on
 * which the Welcome step waits.
 */
#include "goals/WelcomeRewardWindow.h"

#include "core/CameraFollow.h"
#include "core/CoinsVfx.h"
#include "core/DiamondsVfx.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void WelcomeRewardWindow::Init(UIManager* ui) {
    UI = ui;
}

void WelcomeRewardWindow::Show() {
    claimed_ = false;
    Window::Show();
}

void WelcomeRewardWindow::ClaimButton() {
    if (claimed_) return;
    // Set before anything is paid, so a repeated press returns above; Show clears it for the next
    // showing.
    claimed_ = true;
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    if (CameraFollow* camera = CameraFollow::CF.get()) {
        camera->PlayVfx<CoinsVfx>();
        camera->PlayVfx<DiamondsVfx>();
    }
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) {
        save->set_coin(kCoins);
        save->set_gem(kGems);
    } else {
        LogMissingOnce("GameSavedDataManager");
    }
    // Falls back to the global manager when Init supplied none. With neither, the gift is already
    // paid, but no window opens and no event goes out.
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (!ui) {
        LogMissingOnce("UIManager.UI");
        return;
    }
    ui->OpenWindow<GameWindow>();
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
    ui->InvokeWelcomeReward();
}
