#pragma once
// The registry of every laying bird (GameManager.autoHerdManager). The scene lists its birds;
// the area buyer appends the birds it spawns.
#include <vector>

#include "core/AnimalType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AutoHerdBehavior;

class AutoHerdTracker : public engine::Component {
  public:
    std::vector<engine::Ref<AutoHerdBehavior>> allHerds;

    // Unlocked birds of the kind.
    int GetUnlockedAnimalCount(AnimalType animalType) const;
    // Feeds and waters every unlocked bird that still has a need.
    void AutofedAll();
};
