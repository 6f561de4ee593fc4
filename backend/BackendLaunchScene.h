#pragma once
// The backend's objects of the launch scene (scene 0): the start-up sign-in and the remote-data
// cache, joined to the scene's launch controller (one is made when the scene has none yet).
#include "engine/World.h"

void BuildBackendLaunchScene(engine::World& world);
