#pragma once
// The hunting ground: steaks lying there and the hunted animals.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class HuntBehaviour;

class HuntingAreaController : public engine::Component {
  public:
    // The steaks lying in the ground. Not owned: pooled items.
    std::vector<engine::Ref<engine::GameObject>> spawnItemsPosition;
    // Every hunted animal the ground has added, active or not; the area finder pans to the first.
    std::vector<engine::Ref<HuntBehaviour>> presentAnimals;

    // Restores the lying steaks, then adds the ground's animals.
    void ManualStart();
    // Waits 30 s, then adds one hunted animal to the ground.
    engine::Routine waitForAnimal();
};
