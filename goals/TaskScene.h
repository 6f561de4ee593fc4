#pragma once
// The guided task list's objects of the farm scene: the manager with its panel and arrow.
#include "engine/World.h"

class GameManager;
class TaskSystemManager;

TaskSystemManager* BuildTaskScene(engine::World& world, GameManager& hub);
