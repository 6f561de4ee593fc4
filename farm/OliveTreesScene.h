#pragma once
// The olive trees of the farm scene. Each olives area holds its trees under one root,
// "AreaContent_<area>", shown once the area is owned (the area's purchase lists the root); the
// trees' keys (treeSaveID and treeID) are saved progress and never renamed. Every tree stands in
// a raking ring of four slices.
#include "core/FarmLayout.h"
#include "engine/World.h"

void BuildOliveTrees(engine::World& world, const FarmLayout& layout);

// A fallen olive: rigid body, capsule collider, the olive marker and the "Olive" tag.
inline constexpr const char* kFallenOlivePrefab = "Fruit/olive";
inline constexpr const char* kOliveTreeSaveID = "olivesTree";
