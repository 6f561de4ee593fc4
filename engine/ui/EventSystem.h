#pragma once
// Delivers interface actions to objects and keeps the selected object. Actions queued by front
// ends and scripts run in the interface phase of the next frame, in arrival order; Dispatch runs
// one at once (tests, between frames). An action on a missing or inactive object, or on a widget
// that is not interactable, does nothing.
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Object.h"
#include "engine/ui/InterfaceEvent.h"

namespace engine {

class World;
class GameObject;

class EventSystem final : public EngineSystem {
  public:
    explicit EventSystem(World& world) : world_(world) {}
    static EventSystem& current();

    // True when the action reached a receiver.
    bool Dispatch(const InterfaceEvent& e);
    void Queue(InterfaceEvent e) { queue_.push_back(std::move(e)); }
    size_t queued() const { return queue_.size(); }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = Ref<GameObject>(go); }

    void InterfaceEvents() override;

  private:
    World& world_;
    std::vector<InterfaceEvent> queue_;
    Ref<GameObject> selected_;
    Vector2 press_position_;
};

}  // namespace engine
