#pragma once
// The season pass's objects of the farm scene: the reward pictures of the season content, the
// season-pass window's bar, texts, rows and the tier-reached popup.
#include "engine/World.h"

class GameManager;

void BuildSeasonPassScene(engine::World& world, GameManager& hub);
