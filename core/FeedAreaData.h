#pragma once
// One feeding area's trough fill, identified by areaIndex.
struct FeedAreaData {
    int areaIndex = 0;
    int feedCount = 0;  // feed in the trough

    template <class V>
    void Visit(V& v) {
        v("areaIndex", areaIndex);
        v("feedCount", feedCount);
    }
};
