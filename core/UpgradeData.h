/*
 * Holds the upgrade levels as plain integers, plus a map of levels for each character and the save
 * time, and lists them all for JSON through Fields. Every member appears twice, once as a
 * declaration and once in Fields, in the same order. A new level therefore needs both entries,
 * each at the end of its list. Nothing in the class limits a level to the stated range.
 */
#pragma once
// Saved upgrade levels (key "upgradeData"), 0 to 5. Fields added by later releases stand behind
// SaveTime: the record only ever grows by appending.
#include <map>

#include "core/PlayerNames.h"
#include "core/PlayerUpgradesdata.h"
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class UpgradeData {
public:
    // Each level starts at 0, so a fresh record means nothing has been upgraded.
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
    // The two speeds come before the two capacities here, whereas the pair above alternates speed
    // and capacity. Fields follows the same order.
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
    // The capital C is part of the saved key as well, and JSON keys are case-sensitive: changing
    // it in Fields would no longer match existing saves.
    int CapacityChickenHelperUp = 0;
    int speedOstrichHelperUp = 0;
    int CapacityOstrichHelperUp = 0;
    // Holds at most one entry for each PlayerNames value and starts empty, so a reader must allow
    // for a character without an entry.
    std::map<PlayerNames, PlayerUpgradesdata> playerUpgrades;  // levels of each character
    // Marks the boundary between the first set of levels and the appended ones; it stays in the
    // middle so that the order of the record does not change.
    engine::DateTime SaveTime;
    // Continues the numbering begun before SaveTime: the unnumbered level and number 2 are above
    // it, 3 to 6 are here.
    int speedSHelperUp3 = 0;
    int speedSHelperUp4 = 0;
    int speedSHelperUp5 = 0;
    int speedSHelperUp6 = 0;
    int capacitySHelperUp3 = 0;
    int capacitySHelperUp4 = 0;
    int capacitySHelperUp5 = 0;
    int capacitySHelperUp6 = 0;
    // Starts at 4 because numbers 2 and 3 of this group already stand before SaveTime.
    int speedCHelperUp4 = 0;
    int speedCHelperUp5 = 0;
    int speedCHelperUp6 = 0;
    int capacityCHelperUp4 = 0;
    int capacityCHelperUp5 = 0;
    int capacityCHelperUp6 = 0;
    // These later names have no "Up" ending, and their keys lack it too.
    int speedTomatoHelper = 0;
    int speedWheatHelper = 0;
    int speedHuntingHelper = 0;
    int speedOliveHelper = 0;
    int capacityTomatoHelper = 0;
    int capacityWheatHelper = 0;
    int capacityHuntingHelper = 0;
    int capacityOliveHelper = 0;
    // Capacity precedes speed in this pair, the reverse of the groups above.
    int capacitySelling3Helper = 0;
    int speedSelling3Helper = 0;

    // Passes each member by reference together with its key. The key is a separate string, so
    // renaming a member leaves the saved format alone, while editing the string changes it.
    void Fields(engine::JsonFields& f) {
        f("capacityUp", capacityUp);
        f("speedUp", speedUp);
        f("herdingUp", herdingUp);
        f("speedSHelperUp", speedSHelperUp);
        f("capacitySHelperUp", capacitySHelperUp);
        f("speedCHelperUp", speedCHelperUp);
        f("capacityCHelperUp", capacityCHelperUp);
        f("speedHHelperUp", speedHHelperUp);
        f("herdingHHelperUp", herdingHHelperUp);
        f("speedGHelperUp", speedGHelperUp);
        f("herdingGHelperUp", herdingGHelperUp);
        f("speedSHelperUp2", speedSHelperUp2);
        f("capacitySHelperUp2", capacitySHelperUp2);
        f("speedCHelperUp2", speedCHelperUp2);
        f("speedCHelperUp3", speedCHelperUp3);
        f("capacityCHelperUp2", capacityCHelperUp2);
        f("capacityCHelperUp3", capacityCHelperUp3);
        f("speedDhHelperUp", speedDhHelperUp);
        f("herdingDhHelperUp", herdingDhHelperUp);
        f("speedCowHelperUp", speedCowHelperUp);
        f("herdingCowHelperUp", herdingCowHelperUp);
        f("speedSheepHelperUp", speedSheepHelperUp);
        f("herdingSheepHelperUp", herdingSheepHelperUp);
        f("speedChickenHelperUp", speedChickenHelperUp);
        f("CapacityChickenHelperUp", CapacityChickenHelperUp);
        f("speedOstrichHelperUp", speedOstrichHelperUp);
        f("CapacityOstrichHelperUp", CapacityOstrichHelperUp);
        // The map and SaveTime go through the same call as the integers, so their types must be
        // ones JsonFields accepts.
        f("playerUpgrades", playerUpgrades);
        f("SaveTime", SaveTime);
        f("speedSHelperUp3", speedSHelperUp3);
        f("speedSHelperUp4", speedSHelperUp4);
        f("speedSHelperUp5", speedSHelperUp5);
        f("speedSHelperUp6", speedSHelperUp6);
        f("capacitySHelperUp3", capacitySHelperUp3);
        f("capacitySHelperUp4", capacitySHelperUp4);
        f("capacitySHelperUp5", capacitySHelperUp5);
        f("capacitySHelperUp6", capacitySHelperUp6);
        f("speedCHelperUp4", speedCHelperUp4);
        f("speedCHelperUp5", speedCHelperUp5);
        f("speedCHelperUp6", speedCHelperUp6);
        f("capacityCHelperUp4", capacityCHelperUp4);
        f("capacityCHelperUp5", capacityCHelperUp5);
        f("capacityCHelperUp6", capacityCHelperUp6);
        f("speedTomatoHelper", speedTomatoHelper);
        f("speedWheatHelper", speedWheatHelper);
        f("speedHuntingHelper", speedHuntingHelper);
        f("speedOliveHelper", speedOliveHelper);
        f("capacityTomatoHelper", capacityTomatoHelper);
        f("capacityWheatHelper", capacityWheatHelper);
        f("capacityHuntingHelper", capacityHuntingHelper);
        f("capacityOliveHelper", capacityOliveHelper);
        f("capacitySelling3Helper", capacitySelling3Helper);
        f("speedSelling3Helper", speedSelling3Helper);
    }
};
