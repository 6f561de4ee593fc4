/*
 * Claiming saves the skin index and an unlock for a goat, camel or chicken, raises the
 * customization event, then marks the reward claimed.
 */
#include "goals/SeasonPassAnimalSkin.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"

void SeasonPassAnimalSkin::ClaimReward() {
    if (GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassAnimalSkin.ClaimReward")) {
        switch (type) {
            case AnimalType::goat:
                save->set_GoatSkin(skinIndex);
                save->setUpgradeUnlockStatue(UpgradeID::GoatSkin1);
                break;
            case AnimalType::camel:
                save->set_CamelSkin(skinIndex);
                save->setUpgradeUnlockStatue(UpgradeID::SHCamelSkin1);
                break;
            case AnimalType::chicken:
                save->set_ChickenSkin(skinIndex);
                save->setUpgradeUnlockStatue(UpgradeID::ChickenSkin1);
                break;
            // Another animal saves nothing, yet the event below is still raised.
            default: break;
        }
        // Raised after the writes, so listeners that read the save find the new skin.
        GameManager::AnimalCostumization.Raise();
    }
    SeasonPassItem::ClaimReward();
}
