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
//   every SECONDS       from now on print a snapshot every SECONDS of game time (0 stops it)
//   autoplay SECONDS    the scripted new player (ScriptedPlayer.h) plays for SECONDS
// Blank lines and lines starting with '#' are skipped. Times in game seconds.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ScriptedPlayer.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class World;
}

namespace app {

struct ScriptCommand {
    enum class Kind { Wait, Stick, WalkTo, Press, Tap, DeepLink, Snapshot, Every, AutoPlay } kind = Kind::Wait;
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

class RunReport;

class ScriptRunner {
  public:
    static constexpr double kReach = 1.5;       // world units, on the ground plane
    static constexpr double kWalkLimit = 60.0;  // game seconds a walkto may take

    enum class Status { Running, Done, Failed };

    // report (optional) gets a row with every snapshot and watches the progress in between.
    ScriptRunner(std::vector<ScriptCommand> commands, std::ostream& out, RunReport* report = nullptr)
        : commands_(std::move(commands)), out_(out), report_(report) {}

    // Call before each frame: runs the commands that take no time and feeds the joystick for the
    // next frame. Failed leaves the stick released and error() set.
    Status BeforeFrame(engine::World& world);
    const std::optional<ScriptError>& error() const { return error_; }

  private:
    Status Fail(engine::World& world, std::string message);
    Status Run(engine::World& world);
    void Snapshot(const engine::World& world);
    std::vector<ScriptCommand> commands_;
    std::ostream& out_;
    RunReport* report_ = nullptr;
    double every_ = 0;          // seconds between periodic snapshots; 0: none
    double nextSnapshot_ = 0;   // game time of the next periodic snapshot
    double nextWatch_ = 0;      // game time of the report's next look
    ScriptedPlayer player_;
    size_t next_ = 0;
    bool started_ = false;  // the current command has begun
    engine::Ref<engine::GameObject> walk_target_;  // what the walk of command walk_command_ heads for
    size_t walk_command_ = static_cast<size_t>(-1);
    bool walk_target_shown_ = false;
    double start_time_ = 0;
    std::optional<ScriptError> error_;
};

}  // namespace app
