#pragma once
// The farm's waypoints ("Waypoint00", "Waypoint01", ... of the layout, along the walkways) under
// "Waypoints" with their connector, and the guide line from the player ("GuidePath").
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildGuidePath(engine::World& world, const FarmLayout& layout, GameManager& hub);
