#pragma once
// Visible items lying in a zone: a carrier entering takes as many at once as it has room for
// (twice its maxPickAmount, minus what it carries), in list order; each taken object is hidden.
// The loop stops when the stack behind the objects runs dry.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class StackHandler;

class ItemPicker : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> itemToPick;  // the visible items
    engine::Ref<StackHandler> pickerStack;                    // the stack behind them
    int counter = 0;
    bool interacted = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
