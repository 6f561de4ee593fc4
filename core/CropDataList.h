#pragma once
// Saved record of the crop patches (key "cropData"; kept on the device only).
#include <vector>

#include "core/cropData.h"
#include "engine/DateTime.h"

class CropDataList {
public:
    std::vector<cropData> cropDataList;
    engine::DateTime SaveTime;

    template <class V>
    void Visit(V& v) {
        v("cropDataList", cropDataList);
        v("SaveTime", SaveTime);
    }
};
