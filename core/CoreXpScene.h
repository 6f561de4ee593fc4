#pragma once
// The hub's HUD texts on the interface canvas: the level, the coin, gem and seed counts and the
// experience bar, under the HUD window's panel. Needs the interface shell built first.
#include "engine/World.h"

class GameManager;

void BuildCoreXpScene(engine::World& world, GameManager& hub);
