/*
 * Empties the hub's static call slots, so a fresh world keeps no callable bound to the previous
 * one. The scene builders have to fill them again afterwards.
 */
#include "core/HubLinks.h"

#include "core/HubXpLinks.h"

void HubLinks::Reset() {
    // Assigning nullptr leaves an empty std::function, which tests false; a slot added to the
    // struct needs its own line here.
    takeCommercialAd = nullptr;
    valuePlayerUpgrades = nullptr;
    missionManagerInit = nullptr;
    dailyRewardsCheck = nullptr;
    achievementManualStart = nullptr;
    rosEventsManualStart = nullptr;
    huntingAreaManualStart = nullptr;
    buyManagerManualStart = nullptr;
    upgradeManagerManualStart = nullptr;
    feedingManagerManualStart = nullptr;
    cropSaverManualStart = nullptr;
    chickenAreaManualStart = nullptr;
    helperSetHelpersStates = nullptr;
    helperCheckTabsStatus = nullptr;
    openSpeedPopUp = nullptr;
    processorIsOperatable = nullptr;
    processorManualStart = nullptr;
    tutorialStartTutorial = nullptr;
    taskSystemAddDataInQueue = nullptr;
    milkingAreaManualStart = nullptr;
    stackCheckOnInitiation = nullptr;
    joinDeepLinkAction = nullptr;
    leaveDeepLinkAction = nullptr;
    openedFromDeepLink = nullptr;
    openSeedsWindow = nullptr;
    tutorialHasCurrentStep = nullptr;
    commercialAdInit = nullptr;
    rateUsShow = nullptr;
    // These slots live in a separate struct, so without this call they would outlast the reset.
    HubXpLinks::Reset();
}
