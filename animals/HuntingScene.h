#pragma once
// The hunting ground of the farm scene: its controller, walkable ground, fence, the gate that
// stays closed until the hunting area is bought, and the hunted-animal templates.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildHuntingGround(engine::World& world, const FarmLayout& layout, GameManager& hub);
