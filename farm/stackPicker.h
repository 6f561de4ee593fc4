#pragma once
// A table that hands one item per pickInterval to a carrier standing in its volume (the player
// only while the joystick is untouched). The table's count is saved once per run: when the
// visitor is full, the table runs dry or the visitor leaves.
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class StackHandler;

class stackPicker : public engine::Component {
  public:
    float pickInterval = 0.1f;            // seconds between items
    float _nextPickTime = 0;              // time since the scene loaded, seconds
    ItemType stackType = ItemType::none;  // the kind this table hands out
    engine::Ref<StackHandler> pickerStack;
    int counter = 0;  // room left in the current visitor
    bool interacted = false;
    bool onlyForHelper = false;  // the player is not served

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
