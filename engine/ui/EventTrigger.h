#pragma once
// Calls its listeners when a pointer goes down on its object and when it comes up again, for
// widgets that act while held (a hold-to-repeat button).
#include "engine/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    UiEvent<> pointerDown, pointerUp;

    void OnPointerDown(const PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { pointerUp.Invoke(); }
};

}  // namespace engine
