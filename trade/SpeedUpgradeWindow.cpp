/*
 * Closes the speed offer, with a button sound if a sound manager is present.
 */
#include "trade/SpeedUpgradeWindow.h"

#include "core/SoundManager.h"

namespace Assets::Brimvale::Scripts::UI {

void SpeedUpgradeWindow::CloseSpeedUpgradeWindow() {
    Close();
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

}  // namespace Assets::Brimvale::Scripts::UI
