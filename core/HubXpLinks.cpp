/*
 * Empties the experience, booster and player-rig slots; HubLinks::Reset ends by calling this, so
 * resetting the hub covers them too.
 */
#include "core/HubXpLinks.h"

void HubXpLinks::Reset() {
    checkNextUnlockables = nullptr;
    tutorialCameraActive = nullptr;
    claimRewardWindowOpened = nullptr;
    chickenUpgradeWindowOpened = nullptr;
    giveAllRewards = nullptr;
    showLevelUpWindow = nullptr;
    playerBoosterActive = nullptr;
    eagleBoosterActive = nullptr;
    hidePlayerBoosterPad = nullptr;
    setPlayerSpeed = nullptr;
    playerSetSpeedAndRotation = nullptr;
    setStackCapacity = nullptr;
    setHerdCapacity = nullptr;
    stackCheckIfCapacityIsFull = nullptr;
    herdCheckIfCapacityIsFull = nullptr;
}
