#pragma once
// The field helpers of the farm scene: the corn, wheat and cabbage farmers, each working its field
// and feeding the troughs of the animals that eat its crop; the watermelon farmer and the helper
// of the newer wheat field, which keep their field's table stocked; and the tomato helper, which
// vacuums the fallen tomatoes to the tomato table and reseeds. Built inactive on the kit of
// MakeHelperBody; hiring shows them. Builds after the fields and the troughs.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildFieldHelpers(engine::World& world, const FarmLayout& layout, GameManager& hub);
