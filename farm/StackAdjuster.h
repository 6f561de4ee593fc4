#pragma once
// Re-shows a table's placeholders and counter popup when a carrier leaves its volume.
#include "engine/Component.h"
#include "engine/Object.h"

class StackHandler;

class StackAdjuster : public engine::Component {
  public:
    engine::Ref<StackHandler> pickerStack;

    void OnTriggerExit(engine::Collider& other) override;
};
