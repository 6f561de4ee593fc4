#pragma once
// The farm many times over in one world, for measuring what a fully built farm costs a frame:
// the real farm scene, then copies - 1 more sets of its fields, pens with their animals, counters
// with their customers, and helpers, made by the same scene builders on the layout moved east
// by `spacing` a copy. The copies report to a hub of their own that never wakes, so the real
// farm's hub keeps its own player, fields and counters.
#include "engine/World.h"

namespace app {

struct ScaledFarm {
    static constexpr float spacing = 400.0f;  // world units between copies, past the farm's edge
    // Builds the farm with copies - 1 more of it (copies below 1 count as 1).
    static void Build(engine::World& world, int copies);
    // Registers Build(copies) as the farm scene (index 1) on top of the game's scenes.
    static void Register(engine::World& world, int copies);
};

}  // namespace app
