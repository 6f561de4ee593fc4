#pragma once
// The newer helpers of the farm scene: the three sales helpers, each serving the product tables
// of one sale counter (the first also supplies the cheese maker with camel milk), and the hunter
// of the hunting ground with its drop zone at the steak table, and the tree fruit helpers
// (TreeFruitHelpersScene), and the field helpers (FieldHelpersScene). Built inactive, on the kit of MakeHelperBody; hiring shows them.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildNewerHelpers(engine::World& world, const FarmLayout& layout, GameManager& hub);
