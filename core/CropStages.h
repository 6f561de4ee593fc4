#pragma once
// Stages of a crop patch.
#include "core/EnumNames.h"

enum class CropStages {
    seeding = 0,
    watering = 1,
    growing = 2,
    ready = 3,
    harvest = 4,
    stacking = 5,
};

template <>
struct EnumNames<CropStages> {
    static constexpr std::array<const char*, 6> names = {
        "seeding",
        "watering",
        "growing",
        "ready",
        "harvest",
        "stacking",
    };
};
