/*
 * Claiming saves the skin index without looking at the gender, then marks the reward claimed.
 */
#include "goals/SeasonPassCharacterSkin.h"

#include "core/GameSavedDataManager.h"

void SeasonPassCharacterSkin::ClaimReward() {
    if (GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassCharacterSkin.ClaimReward"))
        save->set_HadiSkin(skinIndex);
    SeasonPassItem::ClaimReward();
}
