#pragma once
// The brimvale command line. GNU conventions: --help and --version print to stdout and exit 0;
// a usage error prints a message to stderr and exits 2.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

struct RunOptions {
    double seconds = 10.0;      // game time to run, at a 60 fps step
    std::string dataDir;        // empty: the XDG folders
    bool log = false;           // keep logging on (and print it to stderr)
    unsigned long seed = 12345;
    std::string scene = "splash";  // "splash" (the launch), "farm" (the farm scene directly) or, for run, "story"
    std::string script;            // scripted play (PlayScript.h); the run lasts until it ends
    std::string report;            // with a script: the progress table written here, its plot beside it
    std::string deepLink;          // the URL the game is opened with ("" when none)
    // The device clock's start in UTC ticks. 0 keeps the engine's fixed start (2025-01-01), which
    // tests rely on; the command line sets the device's now, or --start-time.
    int64_t startUtcTicks = 0;
};

struct ParsedCommand {
    enum class Kind { Run, Play, Exit } kind = Kind::Exit;
    int exitCode = 0;           // for Exit
    RunOptions run;  // for Run and Play
};

// Parses argv; help, version and usage errors are printed here and come back as Exit.
ParsedCommand ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

const char* Version();

}  // namespace app
