#pragma once
// An accessory by index; the camels are the only animals that wear one.
#include "core/AnimalType.h"
#include "goals/SeasonPassItem.h"

class SeasonPassAnimalAttachable : public SeasonPassItem {
public:
    AnimalType type = AnimalType::camel;
    int attachableIndex = 0;

    void ClaimReward() override;
};
