#pragma once
// A push button: a press runs the click listeners.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
  public:
    UiEvent<> onClick;
    bool Press() override {
        if (!IsInteractable()) return false;
        onClick.Invoke();
        return true;
    }
};

}  // namespace engine
