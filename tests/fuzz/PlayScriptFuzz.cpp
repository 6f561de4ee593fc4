// A play script from a file anyone may hand the game: read whole before the run, and, when it
// reads, played in a world of its own for a bounded number of frames. Never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "app/PlayScript.h"
#include "engine/World.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshPrefs();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::optional<app::ScriptError> error;
    auto commands = app::ParseScript(in, error);
    if (error) return 0;
    engine::World world;
    world.CreateGameObject("ScriptMarker");
    std::ostringstream out;
    app::ScriptRunner runner(std::move(commands), out);
    for (int frame = 0; frame < 120; ++frame) {
        if (runner.BeforeFrame(world) != app::ScriptRunner::Status::Running) break;
        world.Step(1.0 / 60.0);
    }
    return 0;
}
