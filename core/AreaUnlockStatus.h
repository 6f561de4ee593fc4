#pragma once
// Saved record of the map areas bought or unlocked (key "areaUnlockData").
#include <map>

#include "core/AreaData.h"
#include "core/mapArea.h"
#include "engine/DateTime.h"

class AreaUnlockStatus {
public:
    // One entry per area that was ever looked up or changed.
    std::map<mapArea, AreaData> areaUnlocked;
    engine::DateTime SaveTime;

    template <class V>
    void Visit(V& v) {
        v("areaUnlocked", areaUnlocked);
        v("SaveTime", SaveTime);
    }
};
