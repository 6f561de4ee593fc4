/*
 * Switches a listener between its looks, keeping the made copies in the caller's slots so that
 * each is instantiated once.
 */
#include "trade/VariantSlots.h"

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace variant_slots {

void Show(engine::Component& listener, std::vector<engine::Ref<engine::GameObject>>& slots, int index,
          const std::string& prefab) {
    // A bad index returns before anything is hidden, so the look on show stays.
    if (index < 0 || index >= static_cast<int>(slots.size())) {
        engine::Debug::LogWarningf("{}: no slot for variant {}", listener.gameObject().name, index);
        return;
    }
    engine::Ref<engine::GameObject>& slot = slots[static_cast<size_t>(index)];
    // If no copy can be made, the slot stays empty, the other looks are still hidden, and the next
    // call tries again.
    if (!slot && !prefab.empty()) {
        // Made at the listener, turned as the prefab stands.
        if (engine::GameObject* copy = listener.gameObject().world().Instantiate(prefab, &listener.transform())) {
            copy->transform().set_localPosition({0, 0, 0});
            slot = copy;
        }
    }
    for (size_t k = 0; k < slots.size(); ++k)
        if (engine::GameObject* go = slots[k].get()) go->SetActive(static_cast<int>(k) == index);
}

}  // namespace variant_slots
