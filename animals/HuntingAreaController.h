#pragma once
// The hunting ground: steaks lying there and the hunted animals.
#include "engine/Component.h"
#include "engine/Routine.h"

class HuntingAreaController : public engine::Component {
  public:
    // Restores the lying steaks, then adds the ground's animals.
    void ManualStart();
    // Waits 30 s, then adds one hunted animal to the ground.
    engine::Routine waitForAnimal();
};
