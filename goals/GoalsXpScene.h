#pragma once
// The goals' part of the hub's level-up flow: the reward popup and the tutorial's reveal camera.
#include "engine/World.h"

class GameManager;

void BuildGoalsXpScene(engine::World& world, GameManager& hub);
