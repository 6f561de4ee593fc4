/*
 * Start looks up the button and canvas and sets ready_, without which the drag handlers do
 * nothing; hasStartedDrag then limits dragFunction to one raise per gesture until OnEndDrag clears
 * it.
 */
#include "core/DragFunctionality.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void DragFunctionality::Start() {
    button = GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogError("DragFunctionality: the button component is missing.");
        return;
    }
    rectTransform = GetComponent<engine::RectTransform>();
    canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) {
        engine::Debug::LogError("No Canvas component found in the parent. The button must be inside a Canvas.");
        return;
    }
    button->onClick.RemoveAllListeners();  // a drag handle, not a press
    // Set last, so either early return above leaves the handlers inert.
    ready_ = true;
}

void DragFunctionality::OnBeginDrag(const engine::PointerEventData&) {
    if (!ready_ || hasStartedDrag) return;
    dragFunction.Raise();
    hasStartedDrag = true;
}

void DragFunctionality::OnDrag(const engine::PointerEventData& e) {
    if (!ready_) return;
    // Adds the movement since the last event, so the button keeps its offset from the pointer.
    if (engine::RectTransform* rect = rectTransform.get()) rect->anchoredPosition += e.delta;
}

void DragFunctionality::OnEndDrag(const engine::PointerEventData&) {
    if (ready_) hasStartedDrag = false;
}
