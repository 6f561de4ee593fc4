#pragma once
// The HUD as text. Each field is a label with its values, so that no number stands alone:
//   "coins 143", "gems 6", "level 1 [=   ] 17/60 xp", "stack corn 6/8", "task Sell 3 milk bottles 2/3".
// A field is read only once its owner exists (the save data for the balances and the level, the
// game manager for the experience a level needs, the farm's HUD for the stack and the task), and
// left out before.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

std::vector<std::string> HudFields(const engine::World& world);

// " | stack corn 6/8 | task <instruction> <counter>" (the headless run's status line) while the
// farm's HUD exists; empty otherwise.
std::string HudLine(const engine::World& world);

}  // namespace app
