#pragma once
// Upgrade levels of one playable character, 0 to 5.
#include "engine/json/JsonFields.h"

struct PlayerUpgradesdata {
    int speed = 0;
    int stackingCapacity = 0;
    int herdingCapacity = 0;

    void Fields(engine::JsonFields& f) {
        f("speed", speed);
        f("stackingCapacity", stackingCapacity);
        f("herdingCapacity", herdingCapacity);
    }
};
