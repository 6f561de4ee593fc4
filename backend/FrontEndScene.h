#pragma once
// The farm scene's front-end windows on the interface canvas: the title screen, the main menu,
// the naming window and the warning that the progress is not secured.
#include "engine/World.h"

class GameManager;

void BuildFrontEndWindows(engine::World& world, GameManager& hub);
