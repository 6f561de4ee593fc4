#pragma once
// Saved inventory counts (key "storageData"), in items.
#include "engine/DateTime.h"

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

    template <class V>
    void Visit(V& v) {
        v("milkStored", milkStored);
        v("wheatSeed", wheatSeed);
        v("cornSeed", cornSeed);
        v("cabbageSeed", cabbageSeed);
        v("goatMilkStored", goatMilkStored);
        v("cowMilkStored", cowMilkStored);
        v("chickenEggStored", chickenEggStored);
        v("sheepWoolStored", sheepWoolStored);
        v("ostrichEggStored", ostrichEggStored);
        v("wheatStore", wheatStore);
        v("cornStore", cornStore);
        v("cabbageStore", cabbageStore);
        v("universalSeed", universalSeed);
        v("SaveTime", SaveTime);
    }
};
