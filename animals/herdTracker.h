#pragma once
// The registry of every herd animal (GameManager.herdManager). Every frame it runs the current
// state of each active animal and picks its walk and idle animations; it answers which animal of
// a kind a herder may take. Animals are scene objects, not owned.
#include <vector>

#include "core/AnimalType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class HerdBehavior;

class herdTracker : public engine::Component {
  public:
    std::vector<engine::Ref<HerdBehavior>> allHerds;  // scene order; unlocking appends

    // Animation parameter ids of "speed" and "behavior".
    static const int Speed;
    static const int Behavior;

    // The first animal of the kind that a herder may take now; nullptr when none.
    HerdBehavior* GetAvailableHerdForHerding(AnimalType herdType) const;
    int GetUnlockedAnimalCount(AnimalType animalType) const;
    // Feeds and waters every unlocked animal that is hungry or thirsty.
    void AutofedAll();

    void Update() override;

  private:
    void Animate(HerdBehavior& h, float now);
};
