#pragma once
// The HUD part of the headless run's status line: the carried-stack text and the task box.
#include <string>

namespace engine {
class World;
}

namespace app {

// " | stack 7/12 | task <instruction> <counter>" while the farm's HUD exists; empty otherwise.
std::string HudLine(const engine::World& world);

}  // namespace app
