#pragma once
// The upgrade manager's part of the farm scene: its multi-step tabs (milking-area sizes, shearing
// helpers, storage and silo levels, ostrich coops), the pan's signs, the fence, pillar and gate
// looks with their listeners, and the storage building's skins.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;
class UpgradeManager;

// After the areas and the animals are built (it dresses their fences, gates and nests).
void BuildUpgradesScene(engine::World& world, const FarmLayout& layout, GameManager& hub, UpgradeManager& upgrades);
