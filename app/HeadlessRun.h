#pragma once
#include <ostream>

#include "app/CommandLine.h"

namespace app {

// Runs the game without a screen: options.seconds of game time at a 60 fps step, as fast as the
// machine allows, with one status line per game second and a summary. Returns the exit code.
int RunHeadless(const RunOptions& options, std::ostream& out);

}  // namespace app
