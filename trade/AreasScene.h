#pragma once
// The buyable areas of the farm scene: the area manager, one buyable area per entry of its fixed
// list (buy zone, fence with its unlock cinematic, gate, contents, placed animals, spawn points),
// the animal and smoke templates and the not-enough-coins popup.
#include <vector>

#include "core/FarmLayout.h"
#include "core/mapArea.h"
#include "engine/World.h"

class GameManager;

// The areas in buyHandlers order; a zone's id is its position here.
const std::vector<mapArea>& BuyableAreaOrder();

void BuildAreasScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
