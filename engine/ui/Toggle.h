#pragma once
// An on/off switch: a press flips it; a change runs the listeners with the new value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable {
  public:
    UiEvent<bool> onValueChanged;
    bool isOn() const { return on_; }
    void set_isOn(bool on) {
        if (on == on_) return;
        on_ = on;
        onValueChanged.Invoke(on_);
    }
    void SetIsOnWithoutNotify(bool on) { on_ = on; }
    bool Press() override {
        if (!IsInteractable()) return false;
        set_isOn(!on_);
        return true;
    }

  private:
    bool on_ = false;
};

}  // namespace engine
