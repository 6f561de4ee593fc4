#pragma once
// The goals' part of the hub's level-up flow: the reward popup it waits for.
#include "engine/World.h"

class GameManager;

void BuildGoalsXpScene(engine::World& world, GameManager& hub);
