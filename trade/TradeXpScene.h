#pragma once
// Trade's part of the hub's level-up and player-stat flow: the two player booster pads, the
// level-up window with its reward screen, and the chicken upgrade popup.
#include "engine/World.h"

class GameManager;

void BuildTradeXpScene(engine::World& world, GameManager& hub);
