#pragma once
// The helpers' objects of the farm scene.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildHelpersScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
