#pragma once
// The store of the interface canvas: the store screen's content (daily specials at the top,
// skip-its in the middle, seeds, coins and gems at the bottom), its logic, and the shortage and
// market popups with their buttons.
#include "engine/World.h"

class GameManager;

void BuildStoreScene(engine::World& world, GameManager& hub);
