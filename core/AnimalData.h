#pragma once
// One animal's fed state, identified by (animalIndex, animalType).
#include "core/AnimalType.h"
#include "engine/json/JsonFields.h"

struct AnimalData {
    AnimalType animalType = AnimalType::camel;
    int animalIndex = 0;
    int animalFed = 0;  // 1 fed, 0 hungry

    void Fields(engine::JsonFields& f) {
        f("animalType", animalType);
        f("animalIndex", animalIndex);
        f("animalFed", animalFed);
    }
};
