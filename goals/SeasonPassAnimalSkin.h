#pragma once
// An animal's skin by index, unlocking the animal's first skin.
#include "core/AnimalType.h"
#include "goals/SeasonPassItem.h"

class SeasonPassAnimalSkin : public SeasonPassItem {
public:
    AnimalType type = AnimalType::goat;
    int skinIndex = 0;

    void ClaimReward() override;
};
