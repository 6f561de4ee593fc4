#pragma once
// Player, carrying and farming's objects of the farm scene.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildFarmScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
