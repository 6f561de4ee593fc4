#pragma once
// One JSON line of what a player sees: balances, level and experience, the areas owned and the
// helpers hired, the guided tasks done, the tutorial's step and the current task, the carried
// items by kind, the open window, the player's position (world units) and the game time
// (seconds). Fields whose owner does not exist yet (the save data, the player) are null: a
// snapshot during the launch has nulls for all but the window and the time.
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

std::string SnapshotJson(const engine::World& world);

// The progress figures of a snapshot; nullopt until the save data is loaded.
struct ProgressFigures {
    int coins = 0, gems = 0, level = 0, experience = 0;
    int areas = 0;      // areas owned, the ones every farm starts with included
    int helpers = 0;    // helpers hired
    int tasksDone = 0;  // guided tasks completed (the saved task index)
    int upgrades = 0;   // the characters' speed, stack and herd levels bought
};
std::optional<ProgressFigures> Progress(const engine::World& world);

}  // namespace app
