#pragma once
// Player, carrying and farming's objects of the farm scene: the player rig with its stack,
// crates, tools and sway rig, the joystick, the HUD's carried-stack panel, the item templates
// (one prefab per ItemType), the item pools and the item manager.
#include <string>

#include "core/FarmLayout.h"
#include "core/ItemType.h"
#include "engine/World.h"

class GameManager;

void BuildFarmScene(engine::World& world, const FarmLayout& layout, GameManager& hub);

// Registers the template prefab of every item kind (done by BuildFarmScene).
void RegisterItemTemplates(engine::World& world);
// The prefab name of an item kind's template.
std::string ItemTemplatePrefab(ItemType type);
// Pooled objects of each kind placed in the scene.
inline constexpr int kPooledItemsPerKind = 3;
