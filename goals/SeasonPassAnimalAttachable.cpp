/*
 * Claiming stores the accessory through the save manager, then marks the reward claimed even when
 * no save exists.
 */
#include "goals/SeasonPassAnimalAttachable.h"

#include "core/GameSavedDataManager.h"

void SeasonPassAnimalAttachable::ClaimReward() {
    if (GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassAnimalAttachable.ClaimReward"))
        save->set_CamelAccessory(attachableIndex);
    SeasonPassItem::ClaimReward();
}
