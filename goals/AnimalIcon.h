#pragma once
// The task panel's picture for :camel:an animal kind.
#include <string>

#include "core/AnimalType.h"

struct AnimalIcon {
    AnimalType animalName = AnimalType::camel;
    std::string icon;  // sprite id
};
