#pragma once
#include "engine/World.h"

class GameManager;

// Fills the hub's slots that reach the player character and its stack.
void LinkPlayerRig(engine::World& world, GameManager& hub);
