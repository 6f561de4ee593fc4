/*
 * Claiming unlocks and selects the inventory building's skin, then raises its event so listeners
 * see the saved choice. Other areas, or no save, only mark the reward claimed.
 */
#include "goals/SeasonPassAreaSkin.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"

void SeasonPassAreaSkin::ClaimReward() {
    GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassAreaSkin.ClaimReward");
    if (save && area == mapArea::inventoryBuilding) {
        save->setUpgradeUnlockStatue(UpgradeID::inventoryBuildingSkin1);
        save->set_selectedInventoryBuildingSkin(skinIndex);
        GameManager::inventoryBuildingCustomization.Raise();
    }
    SeasonPassItem::ClaimReward();
}
