#pragma once
#include "engine/physics/Collider.h"

struct ColliderExtensions {
    // Enables or disables a collider when there is one.
    static void SetEnabledSafe(engine::Collider* collider, bool enabled) {
        if (collider) collider->set_enabled(enabled);
    }
};
