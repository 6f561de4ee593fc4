#pragma once
// The date palms of the farm scene and the player's vacuum tool. Each dates area holds its palms
// under one root, "AreaContent_<area>", shown once the area is owned (the area's purchase lists
// the root); the palms' keys (treeSaveID and treeID) are saved progress and never renamed. The
// player rig gets the vacuum's activator and pipe.
#include <string>

#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildDatePalms(engine::World& world, const FarmLayout& layout, GameManager& hub);

// A fallen date: rigid body, capsule collider and the date marker.
inline constexpr const char* kFallenDatePrefab = "Fruit/date";
inline constexpr const char* kDatePalmSaveID = "datesTree";
