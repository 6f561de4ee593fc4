#pragma once
// The variant slots of the fence, gate and pillar listeners: one look per variant, made from its
// prefab on first use under the listener, then only shown or hidden.
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace variant_slots {

constexpr int kSlots = 5;  // variants 0 to 4

// Shows variant index (making it from prefab when its slot is empty) and hides every other made one.
void Show(engine::Component& listener, std::vector<engine::Ref<engine::GameObject>>& slots, int index,
          const std::string& prefab);

}  // namespace variant_slots
