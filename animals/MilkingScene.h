#pragma once
// The milking area's objects of the farm scene: hand-over zone, queue and staying points,
// stations with popups, gates and milker figures, helper stations and the milk tables.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;
class MilkingAreaController;

void BuildMilkingScene(engine::World& world, const FarmLayout& layout, GameManager& hub,
                       MilkingAreaController& area);
