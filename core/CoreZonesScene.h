#pragma once
// The stand-still pads of the farm, each at its layout point with its trigger volume, fill bar
// and lit floor: the seed market, the character upgrades (the hub's PlayerprofilePoint), the
// spin wheel (spinWheelPoint), the milk, wool and ostrich-egg booster offers and the barn's
// cosmetics shop. Also the two windows only these pads open (the booster offer and the premium
// wheel), on the interface canvas. Needs the interface shell built first.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildCoreZonesScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
