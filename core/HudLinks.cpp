/*
 * Empties the HUD window's slots. HubLinks::Reset does not reach them, so a fresh world needs this
 * call as well.
 */
#include "core/HudLinks.h"

void HudLinks::Reset() {
    // Clearing a slot also destroys the stored callable and whatever it captured.
    stackContents = nullptr;
    setPlayerAnimationVal = nullptr;
    showPlayerCropTools = nullptr;
    currentTask = nullptr;
    taskSystemHideItems = nullptr;
    taskSystemSetDataTranslated = nullptr;
    taskSystemDisplay = nullptr;
    tutorialHideItems = nullptr;
    completedMissionCount = nullptr;
    panCameraForSearchingArea = nullptr;
    buyZoneOfArea = nullptr;
    emptyFeedingArea = nullptr;
    feedingArea = nullptr;
    firstHerdAnimal = nullptr;
    firstPresentHuntedAnimal = nullptr;
    milkBoosterPoint = nullptr;
    helperPlace = nullptr;
}
