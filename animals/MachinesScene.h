#pragma once
// The processing machines of the farm scene: the cheese maker, the date packer, the flour mill and
// the olive press, each with its intake, cycle animation, countdown bar and output table, under
// its area's content root (shown once the area is owned).
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildMachinesScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
