#pragma once
#include <ostream>

#include "app/CommandLine.h"

namespace app {

// Runs the game without a screen: options.seconds of game time at a 60 fps step, as fast as the
// machine allows, with one status line per game second, a line whenever the launch's status text
// changes, and a summary. Returns 0, or a LaunchExit code (LaunchWatch.h) when a launch panel
// stopped the launch: the run then ends at once with one line saying why.
int RunHeadless(const RunOptions& options, std::ostream& out);

}  // namespace app
