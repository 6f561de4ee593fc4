#pragma once
// One entry of the milking queue the milking area keeps under "milkingAnimalStateData".
#include "core/AnimalType.h"
#include "engine/json/JsonFields.h"

struct MilkingAnimalState {
    AnimalType animalType = AnimalType::camel;
    int animalID = 0;

    void Fields(engine::JsonFields& f) {
        f("animalType", animalType);
        f("animalID", animalID);
    }
};
