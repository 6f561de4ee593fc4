#pragma once
// One entry of the milking queue the milking area keeps under "milkingAnimalStateData".
#include "core/AnimalType.h"

struct MilkingAnimalState {
    AnimalType animalType = AnimalType::camel;
    int animalID = 0;

    template <class V>
    void Visit(V& v) {
        v("animalType", animalType);
        v("animalID", animalID);
    }
};
