#pragma once
// Scripted play: one command a line, fed to the game between frames as a player would.
//   wait SECONDS        let game time pass, joystick released
//   stick X Y SECONDS   hold the joystick at (X, Y), each -1..1, then release it
//   walkto NAME         steer toward the scene object NAME (a path or an object name) until the
//                       player stands within kReach; gives up after kWalkLimit seconds
//   press PATH          press the shown button at that scene path (queued for the next frame)
//   tap PATH            tap the world object at that scene path, as a finger on its collider
//   deeplink URL        the device hands the running game this link (delivered next frame)
//   snapshot            print one JSON line (Snapshot.h)
// Blank lines and lines starting with '#' are skipped. Times in game seconds.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

struct ScriptCommand {
    enum class Kind { Wait, Stick, WalkTo, Press, Tap, DeepLink, Snapshot } kind = Kind::Wait;
    int line = 0;  // 1-based line of the file
    double x = 0, y = 0, seconds = 0;
    std::string name;  // walkto, press and tap; the URL of deeplink
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses the whole script before anything runs; the first bad line comes back as an error.
std::vector<ScriptCommand> ParseScript(std::istream& in, std::optional<ScriptError>& error);

class ScriptRunner {
  public:
    static constexpr double kReach = 1.5;       // world units, on the ground plane
    static constexpr double kWalkLimit = 60.0;  // game seconds a walkto may take

    enum class Status { Running, Done, Failed };

    ScriptRunner(std::vector<ScriptCommand> commands, std::ostream& out)
        : commands_(std::move(commands)), out_(out) {}

    // Call before each frame: runs the commands that take no time and feeds the joystick for the
    // next frame. Failed leaves the stick released and error() set.
    Status BeforeFrame(engine::World& world);
    const std::optional<ScriptError>& error() const { return error_; }

  private:
    Status Fail(engine::World& world, std::string message);
    std::vector<ScriptCommand> commands_;
    std::ostream& out_;
    size_t next_ = 0;
    bool started_ = false;  // the current command has begun
    double start_time_ = 0;
    std::optional<ScriptError> error_;
};

}  // namespace app
