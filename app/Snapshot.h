#pragma once
// One JSON line of what a player sees: balances, level and experience, the carried items by
// kind, the open window, the player's position (world units) and the game time (seconds).
// Fields the farm does not have yet are null.
#include <string>

namespace engine {
class World;
}

namespace app {

std::string SnapshotJson(const engine::World& world);

}  // namespace app
