#pragma once
// One animal's fed state, identified by (animalIndex, animalType).
#include "core/AnimalType.h"

struct AnimalData {
    AnimalType animalType = AnimalType::camel;
    int animalIndex = 0;
    int animalFed = 0;  // 1 fed, 0 hungry

    template <class V>
    void Visit(V& v) {
        v("animalType", animalType);
        v("animalIndex", animalIndex);
        v("animalFed", animalFed);
    }
};
