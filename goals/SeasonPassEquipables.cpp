/*
 * Claiming saves the index for a profile frame only; any other type is just marked claimed.
 */
#include "goals/SeasonPassEquipables.h"

#include "core/GameSavedDataManager.h"

void SeasonPassEquipables::ClaimReward() {
    GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassEquipables.ClaimReward");
    if (save && type == UpgradeID::ProfileFrame) save->set_ProfileFrame(itemIndex);
    SeasonPassItem::ClaimReward();
}
