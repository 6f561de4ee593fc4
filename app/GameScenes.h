#pragma once
#include "engine/World.h"

namespace app {

// Registers every scene of the game with the world (0 "Splash", 1 "GamePlay", 2 "Story": the intro story, which hands over to the farm).
void RegisterGameScenes(engine::World& world);

// Builds the farm scene: the process-wide services a direct start lacks, the hub, then every
// folder's objects in folder order.
void BuildFarm(engine::World& world);

}  // namespace app
