#pragma once
// The registry of every herd animal (GameManager.herdManager). Animals are scene objects, not owned.
#include <vector>

#include "core/AnimalType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class HerdBehavior;

class herdTracker : public engine::Component {
  public:
    std::vector<engine::Ref<HerdBehavior>> allHerds;

    // The first animal of the kind that a herder may take now; nullptr when none.
    HerdBehavior* GetAvailableHerdForHerding(AnimalType herdType) const;
    int GetUnlockedAnimalCount(AnimalType animalType) const;
};
