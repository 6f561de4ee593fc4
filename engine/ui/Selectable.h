#pragma once
// A widget the player can press. A press reaches it only while it is interactable, enabled and
// on an active object.
#include "engine/Component.h"

namespace engine {

class Selectable : public Component {
  public:
    bool interactable = true;
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // True while a pointer is held down on it.
    bool pressed() const { return pressed_; }

    // Called by the event system; false when the widget refused (not interactable).
    virtual bool Press() { return IsInteractable(); }

  private:
    friend class EventSystem;
    bool pressed_ = false;
};

}  // namespace engine
