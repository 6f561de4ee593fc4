/*
 * Turns a queued or direct interface action into calls on the components of one object. Dispatch
 * finds the object by path, rejects it if it is missing, inactive or not interactable, then
 * updates the selection and pressed state and calls the matching handlers. InterfaceEvents feeds
 * it the queued actions once per frame. The press position is kept between actions, so a down or
 * begin-drag must come before the drag and up actions that report it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Calls f on each active, enabled component of the object that implements I, and tells whether
// there was one.
template <class I, class F>
bool Each(GameObject& go, F&& f) {
    bool any = false;
    // Copy: a handler may add or remove components.
    std::vector<Component*> comps;
    for (auto& c : go.components()) comps.push_back(c.get());
    Ref<GameObject> alive(&go);
    for (Component* c : comps) {
        // An earlier handler may have destroyed the object or disabled a later component. The
        // object is tested first, so that its components are not touched once it is gone.
        if (!alive || c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) {
            f(*h);
            any = true;
        }
    }
    return any;
}

const char* KindName(InterfaceEvent::Kind k) {
    switch (k) {
        case InterfaceEvent::Kind::Press:
            return "press";
        case InterfaceEvent::Kind::PointerDown:
            return "pointer down";
        case InterfaceEvent::Kind::PointerUp:
            return "pointer up";
        case InterfaceEvent::Kind::BeginDrag:
            return "begin drag";
        case InterfaceEvent::Kind::Drag:
            return "drag";
        case InterfaceEvent::Kind::EndDrag:
            return "end drag";
        case InterfaceEvent::Kind::EnterText:
            return "text entry";
    }
    return "?";
}

}  // namespace

EventSystem& EventSystem::current() {
    return World::current()->System<EventSystem>();
}

bool EventSystem::Dispatch(const InterfaceEvent& e) {
    GameObject* go = world_.FindPath(e.path);
    if (!go) {
        Debug::LogWarningf("ui: {} on '{}': no such object", KindName(e.kind), e.path);
        return false;
    }
    if (!go->activeInHierarchy()) {
        Debug::Logf("ui: {} on '{}' ignored: the object is inactive", KindName(e.kind), e.path);
        return false;
    }
    auto* sel = go->GetComponent<Selectable>();
    if (sel && !sel->IsInteractable()) {
        Debug::Logf("ui: {} on '{}' ignored: not interactable", KindName(e.kind), e.path);
        return false;
    }
    // Drag, end-drag and pointer-up actions report the position stored by an earlier action; the
    // two starting cases below overwrite it with their own.
    PointerEventData data{e.position, e.delta, press_position_};
    using K = InterfaceEvent::Kind;
    switch (e.kind) {
        case K::Press: {
            if (sel) SetSelectedGameObject(go);
            bool any = sel ? sel->Press() : false;
            // The |= makes the click handlers run even when the widget has already taken the
            // press.
            any |= Each<IPointerClickHandler>(*go, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            if (!any) Debug::Logf("ui: press on '{}': nothing there takes presses", e.path);
            return any;
        }
        case K::PointerDown:
            press_position_ = e.position;
            data.pressPosition = e.position;
            if (sel) {
                sel->pressed_ = true;
                SetSelectedGameObject(go);
            }
            // The handlers stand on the left of the || so that they run even when there is a
            // Selectable, which counts as a receiver by itself.
            return Each<IPointerDownHandler>(*go, [&](IPointerDownHandler& h) { h.OnPointerDown(data); }) ||
                   sel;
        case K::PointerUp:
            if (sel) sel->pressed_ = false;
            return Each<IPointerUpHandler>(*go, [&](IPointerUpHandler& h) { h.OnPointerUp(data); }) || sel;
        case K::BeginDrag:
            press_position_ = e.position;
            data.pressPosition = e.position;
            return Each<IBeginDragHandler>(*go, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        case K::Drag:
            return Each<IDragHandler>(*go, [&](IDragHandler& h) { h.OnDrag(data); });
        case K::EndDrag:
            return Each<IEndDragHandler>(*go, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        case K::EnterText: {
            auto* field = go->GetComponent<InputField>();
            if (!field) {
                Debug::LogWarningf("ui: text entry on '{}': no input field", e.path);
                return false;
            }
            SetSelectedGameObject(go);
            return field->Enter(e.text);
        }
    }
    return false;
}

void EventSystem::InterfaceEvents() {
    // Actions queued by these handlers wait for the next frame.
    auto batch = std::move(queue_);
    // Handlers push into this emptied queue while the loop walks batch, so its growth cannot
    // invalidate the loop.
    queue_.clear();
    for (const InterfaceEvent& e : batch) Dispatch(e);
}

}  // namespace engine
