#pragma once
// The guided task list's objects of the farm scene: the manager with its panel and arrow, and the
// task hooks of every lower folder joined to it.
#include "engine/World.h"

class GameManager;
class TaskSystemManager;

TaskSystemManager* BuildTaskScene(engine::World& world, GameManager& hub);

// Joins the lower folders' task slots (FarmLinks, CropLinks, HudLinks) to
// TaskSystemManager.instance; a report while no manager exists does nothing.
void LinkTaskHooks();
