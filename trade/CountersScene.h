#pragma once
// The three sale counters (with their queues, customers, remover zones, sale stacks and coin
// piles) and the train station: the loading zone with its six wagons, both trains and their
// coin piles.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildCountersScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
