#pragma once
// The older sales workers and the shuttle: one worker for each train (taking from the product
// tables of its train's goods, delivering in the train loading zone, with return points whose
// zones put an unwanted load back onto its table) and a corn shuttle between the corn table and
// the camels' corn trough. No hire shows them: they are built inactive and switched on directly.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildSalesJobs(engine::World& world, const FarmLayout& layout, GameManager& hub);
