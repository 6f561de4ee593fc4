#pragma once
// Saved record of the crop patches (key "cropData"; kept on the device only).
#include <vector>

#include "core/cropData.h"
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class CropDataList {
public:
    std::vector<cropData> cropDataList;
    engine::DateTime SaveTime;

    void Fields(engine::JsonFields& f) {
        f("cropDataList", cropDataList);
        f("SaveTime", SaveTime);
    }
};
