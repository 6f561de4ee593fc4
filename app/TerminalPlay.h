#pragma once
// `brimvale play`: the game in the terminal, in real time at 60 fps. Arrow keys or WASD hold the
// joystick (let go once no key has come for a moment), digits press the open window's numbered
// buttons, Escape its back or close button, `q` saves and quits. The terminal is restored on
// exit and on SIGINT, SIGTERM and SIGHUP; NO_COLOR switches colours off. Without a terminal on
// standard input and output it is `brimvale run`.
#include <ostream>

#include "app/CommandLine.h"

namespace app {

// Returns the run's exit code; after the terminal is restored, prints the run's errors and a
// final snapshot line (Snapshot.h) to out.
int PlayInTerminal(const RunOptions& options, std::ostream& out);

}  // namespace app
