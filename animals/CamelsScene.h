#pragma once
// The camels of the farm scene: the walkable ground they share with every agent, the herd area,
// the pen fences around the tutorial pen and the first camel pen, and the camels in them.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildCamelsScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
