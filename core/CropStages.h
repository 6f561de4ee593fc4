#pragma once
// Stages of a crop patch.
#include "engine/json/EnumNames.h"

enum class CropStages {
    seeding = 0,
    watering = 1,
    growing = 2,
    ready = 3,
    harvest = 4,
    stacking = 5,
};

// Value names, for dictionaries keyed by CropStages and for parsing a name or a number.
inline const engine::EnumNames<CropStages>& JsonEnumNames(CropStages) {
    // clang-format off
    static const auto names = engine::EnumNames<CropStages>::FromZero({
        "seeding", "watering", "growing", "ready", "harvest", "stacking",
    });
    // clang-format on
    return names;
}
