#pragma once
// The farm scene's account windows on the interface canvas, wired to the account-linking
// component on the window manager's object.
#include "engine/World.h"

class GameManager;

void BuildAccountWindows(engine::World& world, GameManager& hub);
