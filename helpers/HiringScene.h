#pragma once
// The hiring objects of the farm scene: the helper upgrade table, the registry with every kind's
// helper object (inactive until hired), the 18 hire tabs, the ostrich nests, the milking
// stations' fences and dots and the helper booster pad.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildHiringScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
