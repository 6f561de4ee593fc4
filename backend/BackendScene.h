#pragma once
// The backend's objects of the farm scene. The process-wide services normally come from the
// launch scene; a direct farm start makes them here, before the hub, when none exists.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void EnsureBackendServices(engine::World& world);
void BuildBackendScene(engine::World& world, const FarmLayout& layout, GameManager& hub);
