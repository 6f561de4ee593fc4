#pragma once
// Saved record of the trough fill counts (key "feedArea"; kept on the device only).
#include <vector>

#include "core/FeedAreaData.h"
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class FeedAreaDataList {
public:
    std::vector<FeedAreaData> feedAreaDataList;
    engine::DateTime SaveTime;

    void Fields(engine::JsonFields& f) {
        f("feedAreaDataList", feedAreaDataList);
        f("SaveTime", SaveTime);
    }
};
