/*
 * Holds the item counts and their save time, and lists them by key for the JSON code through
 * Fields.
 */
#pragma once
// Saved inventory counts (key "storageData"), in items.
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class StorageData {
public:
    int milkStored = 0;
    int wheatSeed = 0;
    int cornSeed = 0;
    int cabbageSeed = 0;
    int goatMilkStored = 0;
    int cowMilkStored = 0;
    int chickenEggStored = 0;
    int sheepWoolStored = 0;
    int ostrichEggStored = 0;
    int wheatStore = 0;
    int cornStore = 0;
    int cabbageStore = 0;
    int universalSeed = 0;
    engine::DateTime SaveTime;

    // Each member is passed by reference under a fixed key. The key is what ties it to existing
    // saves: rename the member freely, but keep the string, and add a line here for a new count.
    void Fields(engine::JsonFields& f) {
        f("milkStored", milkStored);
        f("wheatSeed", wheatSeed);
        f("cornSeed", cornSeed);
        f("cabbageSeed", cabbageSeed);
        f("goatMilkStored", goatMilkStored);
        f("cowMilkStored", cowMilkStored);
        f("chickenEggStored", chickenEggStored);
        f("sheepWoolStored", sheepWoolStored);
        f("ostrichEggStored", ostrichEggStored);
        f("wheatStore", wheatStore);
        f("cornStore", cornStore);
        f("cabbageStore", cabbageStore);
        f("universalSeed", universalSeed);
        f("SaveTime", SaveTime);
    }
};
