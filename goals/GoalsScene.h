#pragma once
// Goals, guidance and rewards' objects of the farm scene.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildGoalsScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
