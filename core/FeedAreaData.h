#pragma once
// One feeding area's trough fill, identified by areaIndex.
#include "engine/json/JsonFields.h"

struct FeedAreaData {
    int areaIndex = 0;
    int feedCount = 0;  // feed in the trough

    void Fields(engine::JsonFields& f) {
        f("areaIndex", areaIndex);
        f("feedCount", feedCount);
    }
};
