#pragma once
// A button the player drags about instead of pressing: the first drag of a gesture raises
// dragFunction, the pointer's movement (screen pixels) moves the button, and its clicks are
// cleared. Without a button or a canvas above it, it logs the fault and stays inert.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
}  // namespace engine

class DragFunctionality : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
  public:
    engine::Ref<engine::Button> button;
    engine::Event<> dragFunction;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Canvas> canvas;
    bool hasStartedDrag = false;

    void Start() override;
    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;

  private:
    bool ready_ = false;
};
