#pragma once
// The core's pieces placed on what the other folders built, so it runs after every other farm
// builder: tap targets on the barn, the ostrich area and the market; a back button to the HUD on
// each full-screen window that has no close or back button of its own; and the farm's
// decorative trees, which show the tree model chosen in the cosmetics shop.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildCoreWidgets(engine::World& world, const FarmLayout& layout, GameManager& hub);
