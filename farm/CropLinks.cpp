/*
 * Forwards the crop fields' mission and task reports to the callbacks currently installed, or to
 * NotBuiltYet while a slot is empty.
 */
#include "farm/CropLinks.h"

#include "core/NotBuiltYet.h"

void CropLinks::UpdateHarvestingMission(ItemType type, int amount) {
    if (updateHarvestingMission)
        updateHarvestingMission(type, amount);
    else
        NotBuiltYet("MissionManager.UpdateHarvestingMission");
}

void CropLinks::UpdateGrowCropsTask(ItemType type, int amount) {
    if (updateGrowCropsTask)
        updateGrowCropsTask(type, amount);
    else
        NotBuiltYet("TaskSystemManager.UpdateGrowCropsTask");
}

// Later reports take the NotBuiltYet path until the slots are filled again.
void CropLinks::Reset() {
    updateHarvestingMission = nullptr;
    updateGrowCropsTask = nullptr;
}
