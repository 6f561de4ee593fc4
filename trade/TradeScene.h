#pragma once
// Trade and progression's objects of the farm scene.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildTradeScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
