#pragma once
// One crop patch's saved state, identified by (cropIndex, cropGroupIndex).
#include <optional>
#include <string>

#include "core/CropStages.h"
#include "engine/json/JsonFields.h"

struct cropData {
    int cropIndex = 0;       // patch within its group
    int cropGroupIndex = 0;  // field
    CropStages cropStage = CropStages::seeding;
    std::optional<std::string> cropTimer;
    int cropStackAmount = 0;  // items waiting on the patch's stack

    void Fields(engine::JsonFields& f) {
        f("cropIndex", cropIndex);
        f("cropGroupIndex", cropGroupIndex);
        f("cropStage", cropStage);
        f("cropTimer", cropTimer);
        f("cropStackAmount", cropStackAmount);
    }
};
