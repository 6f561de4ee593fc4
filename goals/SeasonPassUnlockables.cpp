/*
 * Claims a skin reward: the saved data records the unlock, the switch puts the matching skin on,
 * and the base class's claim runs last.
 */
#include "goals/SeasonPassUnlockables.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"

void SeasonPassUnlockables::ClaimReward() {
    if (GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassUnlockables.ClaimReward")) {
        save->setUpgradeUnlockStatue(type);
        bool skin = true;
        switch (type) {
            case UpgradeID::SHCamelSkin2:
                save->setUpgradeUnlockStatue(type);
                save->set_CamelSkin(2);
                break;
            case UpgradeID::DhCamelSkin1: save->set_dhCamelSkin(1); break;
            case UpgradeID::ostrichSkin1: save->set_ostrichSkin(1); break;
            case UpgradeID::GoatSkin3: save->set_GoatSkin(2); break;
            case UpgradeID::GoatSkin4: save->set_GoatSkin(3); break;
            default: skin = false; break;
        }
        // Raised after the skin is set, so that handlers can read the new choice. An id outside
        // the switch is unlocked but changes no skin and raises nothing.
        if (skin) GameManager::AnimalCostumization.Raise();
    }
    SeasonPassItem::ClaimReward();
}
