#pragma once
// The herder and trough-filling schedulers, with the herders and trough fillers already placed
// and the feed troughs of each animal area.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildHelperSchedulers(engine::World& world, const FarmLayout& layout, GameManager& hub);
