#pragma once
// The daily missions' objects of the farm scene: the mission manager with its set and the
// templates read from data/missions/MissionDataSO.json, joined to the hub's start.
#include <filesystem>

#include "engine/World.h"

class GameManager;
class MissionManager;

// templates: the template asset's file (the data folder's one by default).
MissionManager* BuildMissions(engine::World& world, GameManager& hub,
                              const std::filesystem::path& templates = {});
