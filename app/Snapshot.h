#pragma once
// One JSON line of what a player sees: balances, level and experience, the carried items by
// kind, the open window, the player's position (world units) and the game time (seconds).
// Fields whose owner does not exist yet (the save data, the player) are null: a snapshot during
// the launch has nulls for all but the window and the time.
#include <string>

namespace engine {
class World;
}

namespace app {

std::string SnapshotJson(const engine::World& world);

}  // namespace app
