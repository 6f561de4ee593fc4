#pragma once
// A drop point that takes a helper's whole load (helpers with a Helper, HunterHelper or
// FarmingFruitHelper component) when the top of its first column is of the drop stack's kind.
// The player is not served.
#include "engine/Component.h"
#include "engine/Object.h"

class StackHandler;

class EggRemover : public engine::Component {
  public:
    engine::Ref<StackHandler> dropStack;  // the receiving stack

    void OnTriggerStay(engine::Collider& other) override;
};
