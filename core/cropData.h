#pragma once
// One crop patch's saved state, identified by (cropIndex, cropGroupIndex).
#include <optional>
#include <string>

#include "core/CropStages.h"

struct cropData {
    int cropIndex = 0;       // patch within its group
    int cropGroupIndex = 0;  // field
    CropStages cropStage = CropStages::seeding;
    std::optional<std::string> cropTimer;
    int cropStackAmount = 0;  // items waiting on the patch's stack

    template <class V>
    void Visit(V& v) {
        v("cropIndex", cropIndex);
        v("cropGroupIndex", cropGroupIndex);
        v("cropStage", cropStage);
        v("cropTimer", cropTimer);
        v("cropStackAmount", cropStackAmount);
    }
};
