#pragma once
// The player's herd follow points and the zones of the farm scene that carriers and tools use:
// the dustbin, the herd's detach zone, the hammer zone, the sword's reach and the gift box.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildTransferZones(engine::World& world, const FarmLayout& layout, GameManager& hub);

// The largest whole number under the member name anywhere in a title-data file; 0 when none.
int LargestTableValue(const char* dataSet, const char* member);
