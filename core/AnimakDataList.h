#pragma once
// Saved record of the animals' fed states (key "animalData"; kept on the device only).
#include <vector>

#include "core/AnimalData.h"
#include "engine/DateTime.h"

class AnimakDataList {
public:
    std::vector<AnimalData> animalsDataList;
    engine::DateTime SaveTime;

    template <class V>
    void Visit(V& v) {
        v("animalsDataList", animalsDataList);
        v("SaveTime", SaveTime);
    }
};
