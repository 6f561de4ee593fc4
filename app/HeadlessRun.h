#pragma once
#include <functional>
#include <ostream>

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// Runs the game without a screen: options.seconds of game time at a 60 fps step, as fast as the
// machine allows, with one status line per game second, a line whenever the launch's status text
// changes, and a summary. Returns 0, or a LaunchExit code (LaunchWatch.h) when a launch panel
// stopped the launch: the run then ends at once with one line saying why.
//
// hooks (optional; the terminal front end): beforeFrame runs before every frame and ends the run
// by returning false; with endless set the run lasts until then instead of options.seconds; with
// keepLaunchPanels a launch panel is told once and left for the player to answer.
struct FrameHooks {
    std::function<bool(engine::World&)> beforeFrame;
    bool endless = false;
    bool keepLaunchPanels = false;
};
int RunHeadless(const RunOptions& options, std::ostream& out, const FrameHooks* hooks = nullptr);

}  // namespace app
