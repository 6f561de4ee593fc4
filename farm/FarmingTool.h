#pragma once
// The tool a crop field asks of the player.
enum class FarmingTool { None = 0, Seed = 1, Water = 2, Sickle = 3 };
