#pragma once
// The core's objects of the farm scene: the ground and the hub, at their layout points.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

// Returns the hub, which the other folders' builders fill with their managers.
GameManager* BuildCoreScene(engine::World& world, const FarmLayout& layout);
