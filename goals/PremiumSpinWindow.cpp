/*
 * Opening the window plays the grow-in shared with SpinWindow and has the hub's spin controller
 * refill the premium rewards and panel; closing it opens the HUD.
 */
#include "goals/PremiumSpinWindow.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "goals/SpinController.h"
#include "goals/SpinWindow.h"

namespace Assets::Brimvale::Scripts::UI {

void PremiumSpinWindow::Show() {
    SpinWindow::GrowIn(*this);
    GameManager* hub = GameManager::instance.get();
    // The wheels are looked up at each opening; without them the window still appears, but its
    // contents stay as they were.
    if (SpinController* wheels = hub ? hub->spinWheelManager.get() : nullptr) {
        wheels->PopulatePremiumRewards();
        wheels->SetPremiumSpinPanel();
    } else {
        engine::Debug::LogErrorOnce("PremiumSpinWindow.wheels", "PremiumSpinWindow: the game manager has no wheels");
    }
}

void PremiumSpinWindow::CloseSpinWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
