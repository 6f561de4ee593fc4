#pragma once
// Saved record of the animals' fed states (key "animalData"; kept on the device only).
#include <vector>

#include "core/AnimalData.h"
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class AnimakDataList {
public:
    std::vector<AnimalData> animalsDataList;
    engine::DateTime SaveTime;

    void Fields(engine::JsonFields& f) {
        f("animalsDataList", animalsDataList);
        f("SaveTime", SaveTime);
    }
};
