#pragma once
// The calls the animals make into folders above them (helpers). The owning folder fills a slot
// when its farm-scene builder runs; an empty slot answers "nothing" and says so once in the log.
#include <functional>
#include <optional>

#include "core/AnimalType.h"

struct AnimalLinks {
    // --- helpers ---
    // Navigation speed (world units per second) of the herder helper that leads this kind:
    // HelperManager.goatHelper for goats, HelperManager.herdingHelper for every other kind.
    static inline std::function<std::optional<float>(AnimalType)> herderSpeed;

    // The herder's speed; 0 while the slot is empty or the helper is missing.
    static float HerderSpeed(AnimalType kind);

    // Empties every slot (tests, a fresh world).
    static void Reset();
};
