#pragma once
// A table that pulls one item every pickRate from any carrier with a stack standing in its
// volume, of any kind, without a capacity check on its own side. Carriers without a stack are
// ignored.
#include "engine/Component.h"
#include "engine/Object.h"

class StackHandler;

class StackTaker : public engine::Component {
  public:
    float pickRate = 0.5f;                  // seconds between pulls
    float crate = 0;                        // time of the next pull (since the scene loaded), seconds
    engine::Ref<StackHandler> pickerStack;  // the receiving stack

    void OnTriggerStay(engine::Collider& other) override;
};
