#pragma once
// Saved record of the trough fill counts (key "feedArea"; kept on the device only).
#include <vector>

#include "core/FeedAreaData.h"
#include "engine/DateTime.h"

class FeedAreaDataList {
public:
    std::vector<FeedAreaData> feedAreaDataList;
    engine::DateTime SaveTime;

    template <class V>
    void Visit(V& v) {
        v("feedAreaDataList", feedAreaDataList);
        v("SaveTime", SaveTime);
    }
};
