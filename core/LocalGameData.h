#pragma once
// Device-only record (key "localData"; never sent, never stamped).
#include "engine/json/JsonFields.h"

class LocalGameData {
public:
    int milkBottleCounter = 0;       // bottles delivered by train towards the next bonus
    int milkBottleCounterindex = 0;  // index of the next bottle bonus

    void Fields(engine::JsonFields& f) {
        f("milkBottleCounter", milkBottleCounter);
        f("milkBottleCounterindex", milkBottleCounterindex);
    }
};
