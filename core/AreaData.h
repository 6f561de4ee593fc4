#pragma once
// One map area's saved state.
#include "engine/json/JsonFields.h"

struct AreaData {
    int lockStatus = 0;  // 1 unlocked, 0 locked
    int pricepaid = 0;   // coins already paid towards the area's price; unlocking resets it to 0

    void Fields(engine::JsonFields& f) {
        f("lockStatus", lockStatus);
        f("pricepaid", pricepaid);
    }
};
