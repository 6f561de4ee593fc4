#pragma once
// The animals' objects of the farm scene.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildAnimalsScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
