#pragma once
// Saved record of the map areas bought or unlocked (key "areaUnlockData").
#include <map>

#include "core/AreaData.h"
#include "core/mapArea.h"
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class AreaUnlockStatus {
public:
    // One entry per area that was ever looked up or changed.
    std::map<mapArea, AreaData> areaUnlocked;
    engine::DateTime SaveTime;

    void Fields(engine::JsonFields& f) {
        f("areaUnlocked", areaUnlocked);
        f("SaveTime", SaveTime);
    }
};
