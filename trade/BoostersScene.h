#pragma once
// The booster pads of the farm scene: the timed pads at the areas they boost, the golden-egg and
// animal-fed pads, the free coin and gem points and the trough feed offers.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildBoostersScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
