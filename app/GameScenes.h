#pragma once
#include "engine/World.h"

namespace app {

// Registers every scene of the game with the world (0 "Splash", 1 "GamePlay").
void RegisterGameScenes(engine::World& world);

}  // namespace app
