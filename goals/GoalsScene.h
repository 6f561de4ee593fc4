#pragma once
// Goals, guidance and rewards' objects of the farm scene.
#include <string>
#include <vector>

#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildGoalsScene(engine::World& world, const FarmLayout& layout, GameManager& hub);

// The main tutorial steps' names in play order, as the builder makes them.
const std::vector<std::string>& MainTutorialSteps();
