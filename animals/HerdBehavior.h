#pragma once
// One herd animal. Only what the gates and troughs read is in place yet; its roaming, herding,
// milking and feeding states come with the herd work and say so once when the animal starts.
#include "animals/HerdState.h"
#include "core/AnimalType.h"
#include "engine/Component.h"

class HerdBehavior : public engine::Component {
  public:
    AnimalType animalType = AnimalType::camel;
    HerdState currentState = HerdState::free;
    bool isFed = true;
    bool isWatered = true;
    bool isLocked = false;

    // Free, fed, watered and unlocked: a herder may take it.
    bool canHerd() const { return currentState == HerdState::free && isFed && isWatered && !isLocked; }

    void Start() override;
};
