#pragma once
// Saved upgrade levels (key "upgradeData"), 0 to 5. Fields added by later releases stand behind
// SaveTime: the record only ever grows by appending.
#include <map>

#include "core/PlayerNames.h"
#include "core/PlayerUpgradesdata.h"
#include "engine/DateTime.h"

class UpgradeData {
public:
    int capacityUp = 0;
    int speedUp = 0;
    int herdingUp = 0;
    int speedSHelperUp = 0;
    int capacitySHelperUp = 0;
    int speedCHelperUp = 0;
    int capacityCHelperUp = 0;
    int speedHHelperUp = 0;
    int herdingHHelperUp = 0;
    int speedGHelperUp = 0;
    int herdingGHelperUp = 0;
    int speedSHelperUp2 = 0;
    int capacitySHelperUp2 = 0;
    int speedCHelperUp2 = 0;
    int speedCHelperUp3 = 0;
    int capacityCHelperUp2 = 0;
    int capacityCHelperUp3 = 0;
    int speedDhHelperUp = 0;
    int herdingDhHelperUp = 0;
    int speedCowHelperUp = 0;
    int herdingCowHelperUp = 0;
    int speedSheepHelperUp = 0;
    int herdingSheepHelperUp = 0;
    int speedChickenHelperUp = 0;
    int CapacityChickenHelperUp = 0;
    int speedOstrichHelperUp = 0;
    int CapacityOstrichHelperUp = 0;
    std::map<PlayerNames, PlayerUpgradesdata> playerUpgrades;  // levels of each character
    engine::DateTime SaveTime;
    int speedSHelperUp3 = 0;
    int speedSHelperUp4 = 0;
    int speedSHelperUp5 = 0;
    int speedSHelperUp6 = 0;
    int capacitySHelperUp3 = 0;
    int capacitySHelperUp4 = 0;
    int capacitySHelperUp5 = 0;
    int capacitySHelperUp6 = 0;
    int speedCHelperUp4 = 0;
    int speedCHelperUp5 = 0;
    int speedCHelperUp6 = 0;
    int capacityCHelperUp4 = 0;
    int capacityCHelperUp5 = 0;
    int capacityCHelperUp6 = 0;
    int speedTomatoHelper = 0;
    int speedWheatHelper = 0;
    int speedHuntingHelper = 0;
    int speedOliveHelper = 0;
    int capacityTomatoHelper = 0;
    int capacityWheatHelper = 0;
    int capacityHuntingHelper = 0;
    int capacityOliveHelper = 0;
    int capacitySelling3Helper = 0;
    int speedSelling3Helper = 0;

    template <class V>
    void Visit(V& v) {
        v("capacityUp", capacityUp);
        v("speedUp", speedUp);
        v("herdingUp", herdingUp);
        v("speedSHelperUp", speedSHelperUp);
        v("capacitySHelperUp", capacitySHelperUp);
        v("speedCHelperUp", speedCHelperUp);
        v("capacityCHelperUp", capacityCHelperUp);
        v("speedHHelperUp", speedHHelperUp);
        v("herdingHHelperUp", herdingHHelperUp);
        v("speedGHelperUp", speedGHelperUp);
        v("herdingGHelperUp", herdingGHelperUp);
        v("speedSHelperUp2", speedSHelperUp2);
        v("capacitySHelperUp2", capacitySHelperUp2);
        v("speedCHelperUp2", speedCHelperUp2);
        v("speedCHelperUp3", speedCHelperUp3);
        v("capacityCHelperUp2", capacityCHelperUp2);
        v("capacityCHelperUp3", capacityCHelperUp3);
        v("speedDhHelperUp", speedDhHelperUp);
        v("herdingDhHelperUp", herdingDhHelperUp);
        v("speedCowHelperUp", speedCowHelperUp);
        v("herdingCowHelperUp", herdingCowHelperUp);
        v("speedSheepHelperUp", speedSheepHelperUp);
        v("herdingSheepHelperUp", herdingSheepHelperUp);
        v("speedChickenHelperUp", speedChickenHelperUp);
        v("CapacityChickenHelperUp", CapacityChickenHelperUp);
        v("speedOstrichHelperUp", speedOstrichHelperUp);
        v("CapacityOstrichHelperUp", CapacityOstrichHelperUp);
        v("playerUpgrades", playerUpgrades);
        v("SaveTime", SaveTime);
        v("speedSHelperUp3", speedSHelperUp3);
        v("speedSHelperUp4", speedSHelperUp4);
        v("speedSHelperUp5", speedSHelperUp5);
        v("speedSHelperUp6", speedSHelperUp6);
        v("capacitySHelperUp3", capacitySHelperUp3);
        v("capacitySHelperUp4", capacitySHelperUp4);
        v("capacitySHelperUp5", capacitySHelperUp5);
        v("capacitySHelperUp6", capacitySHelperUp6);
        v("speedCHelperUp4", speedCHelperUp4);
        v("speedCHelperUp5", speedCHelperUp5);
        v("speedCHelperUp6", speedCHelperUp6);
        v("capacityCHelperUp4", capacityCHelperUp4);
        v("capacityCHelperUp5", capacityCHelperUp5);
        v("capacityCHelperUp6", capacityCHelperUp6);
        v("speedTomatoHelper", speedTomatoHelper);
        v("speedWheatHelper", speedWheatHelper);
        v("speedHuntingHelper", speedHuntingHelper);
        v("speedOliveHelper", speedOliveHelper);
        v("capacityTomatoHelper", capacityTomatoHelper);
        v("capacityWheatHelper", capacityWheatHelper);
        v("capacityHuntingHelper", capacityHuntingHelper);
        v("capacityOliveHelper", capacityOliveHelper);
        v("capacitySelling3Helper", capacitySelling3Helper);
        v("speedSelling3Helper", speedSelling3Helper);
    }
};
