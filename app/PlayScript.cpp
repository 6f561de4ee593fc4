/*
 * Turns a text script into a checked list of commands and plays it against the running game, one
 * call per frame. ParseScript refuses the whole script at its first bad line, so the runner can
 * use numeric arguments without checking their ranges again. BeforeFrame first serves the timed
 * report and snapshots, then Run works through the list until a command needs more frames. The
 * place in the list, the start time of the current command and the last error stay in the runner
 * between calls.
 */
#include "app/PlayScript.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "app/RunReport.h"
#include "app/Snapshot.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "platform/services/DeepLinks.h"

namespace app {
namespace {

// Three significant digits: 60 prints as "60" and the upper limit 1e6 as "1e+06".
std::string fmtNum(double v) {
    return fmt::format("{:.3g}", v);
}

// Whole-token number; "1.5x" or "" is not one.
bool ParseNumber(const std::string& s, double& out) {
    std::istringstream in(s);
    in >> out;
    // Reading a number that reaches the end of the token sets eof. With "1.5x" it stops at the x,
    // eof stays clear and the token is refused.
    return !in.fail() && in.eof() && std::isfinite(out);
}

// args counts the words after the command word, and usage ends the error message for a bad line.
struct Shape {
    const char* word;
    ScriptCommand::Kind kind;
    int args;
    const char* usage;
};
// A new command needs a row here, a case in the switches of ParseScript and Run, and its word in
// the "unknown command" message, which is written by hand.
constexpr Shape kShapes[] = {
    {"wait", ScriptCommand::Kind::Wait, 1, "wait SECONDS"},
    {"stick", ScriptCommand::Kind::Stick, 3, "stick X Y SECONDS"},
    {"walkto", ScriptCommand::Kind::WalkTo, 1, "walkto NAME"},
    {"press", ScriptCommand::Kind::Press, 1, "press PATH"},
    {"deeplink", ScriptCommand::Kind::DeepLink, 1, "deeplink URL"},
    {"tap", ScriptCommand::Kind::Tap, 1, "tap PATH"},
    {"snapshot", ScriptCommand::Kind::Snapshot, 0, "snapshot"},
    {"every", ScriptCommand::Kind::Every, 1, "every SECONDS"},
    {"autoplay", ScriptCommand::Kind::AutoPlay, 1, "autoplay SECONDS"},
};

// A path first, then any object of that name, shown ones before hidden ones.
engine::GameObject* FindNamed(const engine::World& world, const std::string& name) {
    if (engine::GameObject* go = world.FindPath(name)) return go;
    engine::GameObject* hidden = nullptr;
    for (engine::GameObject* go : world.objects()) {
        if (go->destroyed() || go->name != name) continue;
        if (go->activeInHierarchy()) return go;
        // Only the first hidden match is kept, while the loop goes on looking for a shown one.
        if (!hidden) hidden = go;
    }
    return hidden;
}

// Null while there is no game manager or no player. Run asks again on each frame of a walk instead
// of keeping the pointer.
engine::Transform* PlayerTransform() {
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    return player ? &player->transform() : nullptr;
}

}  // namespace

// Returns an empty list on an error, but an empty script does so too, so the caller has to look at
// error to tell them apart.
std::vector<ScriptCommand> ParseScript(std::istream& in, std::optional<ScriptError>& error) {
    std::vector<ScriptCommand> commands;
    error.reset();
    std::string text;
    // Blank lines and comments are counted as well, so the number in an error matches the file.
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0][0] == '#') continue;
        const Shape* shape = nullptr;
        for (const Shape& s : kShapes)
            if (w[0] == s.word) shape = &s;
        if (!shape) {
            error = ScriptError{line,
                                "unknown command \"" + w[0] +
                                    "\" (wait, stick, walkto, press, tap, deeplink, snapshot, every or autoplay)"};
            return {};
        }
        // w also holds the command word: "stick 0 1 2" has size 4 and three arguments. Words are
        // split at white space, so a name with a space in it or a remark after the arguments is
        // refused here.
        if (static_cast<int>(w.size()) - 1 != shape->args) {
            error = ScriptError{line, std::string("wrong number of arguments: ") + shape->usage};
            return {};
        }
        ScriptCommand c;
        c.kind = shape->kind;
        c.line = line;
        // Reads word i into out with both limits included. On failure it has already filled error,
        // so the caller only has to return.
        auto number = [&](size_t i, double& out, double lo, double hi) {
            if (ParseNumber(w[i], out) && out >= lo && out <= hi) return true;
            error = ScriptError{line, "\"" + w[i] + "\" is not a number from " + fmtNum(lo) + " to " +
                                          fmtNum(hi) + ": " + shape->usage};
            return false;
        };
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
            case ScriptCommand::Kind::Every:
            case ScriptCommand::Kind::AutoPlay:
                if (!number(1, c.seconds, 0, 1e6)) return {};
                break;
            case ScriptCommand::Kind::Stick:
                if (!number(1, c.x, -1, 1) || !number(2, c.y, -1, 1) || !number(3, c.seconds, 0, 1e6))
                    return {};
                break;
            case ScriptCommand::Kind::WalkTo:
            case ScriptCommand::Kind::Press:
            case ScriptCommand::Kind::DeepLink:
            case ScriptCommand::Kind::Tap:
                // Whether the object exists can't be known yet; Run looks it up when the command's
                // turn comes.
                c.name = w[1];
                break;
            case ScriptCommand::Kind::Snapshot:
                break;
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

// Needs next_ to point at the failing command, so it is called only inside Run's loop. The stick
// is released so that the player doesn't keep walking, and since error_ stays set, later calls of
// BeforeFrame return Failed at once.
ScriptRunner::Status ScriptRunner::Fail(engine::World&, std::string message) {
    engine::Input::Get().ReleaseStick();
    error_ = ScriptError{commands_[next_].line, std::move(message)};
    return Status::Failed;
}

void ScriptRunner::Snapshot(const engine::World& world) {
    out_ << SnapshotJson(world) << "\n";
    if (report_) report_->AddRow(world);
}

ScriptRunner::Status ScriptRunner::BeforeFrame(engine::World& world) {
    if (error_) return Status::Failed;
    const double slack = world.deltaTime() > 0 ? world.deltaTime() * 0.5 : 1.0 / 120;
    if (report_ && world.time() + slack >= nextWatch_) {
        nextWatch_ = world.time() + 1;
        report_->Watch(world);
    }
    if (every_ > 0 && world.time() + slack >= nextSnapshot_) {
        // Steps from the planned time and not from the current one, so late frames don't add up:
        // "every 10" given at 5 s aims at 15, 25 and 35. At most one snapshot is taken here per
        // frame, even if the interval is shorter than a frame.
        nextSnapshot_ += every_;
        Snapshot(world);
    }
    const Status status = Run(world);
    // The caller should stop at Done, as another call would add this row again.
    if (status == Status::Done && report_) report_->AddRow(world);  // the figures at the end
    return status;
}

// Commands that finish at once run one after another in the same call. The first unfinished one
// ends the call and is resumed by the next.
ScriptRunner::Status ScriptRunner::Run(engine::World& world) {
    // Half a frame of slack so a duration of whole frames ends on its frame.
    const double slack = world.deltaTime() > 0 ? world.deltaTime() * 0.5 : 1.0 / 120;
    engine::Input& input = engine::Input::Get();
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_];
        if (!started_) {
            started_ = true;
            start_time_ = world.time();
        }
        const double elapsed = world.time() - start_time_;
        bool finished = true;
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                input.ReleaseStick();
                // With frames of 0.02 s the slack is 0.01 s, so "wait 1" ends even if rounding has
                // left elapsed at 0.9999, not one frame later.
                finished = elapsed + slack >= c.seconds;
                break;
            case ScriptCommand::Kind::Stick:
                // The stick is set again on each frame until the time is up. With 0 seconds the
                // command finishes on its first look and never sets it.
                finished = elapsed + slack >= c.seconds;
                if (finished)
                    input.ReleaseStick();
                else
                    input.SetStick({static_cast<float>(c.x), static_cast<float>(c.y)});
                break;
            case ScriptCommand::Kind::WalkTo: {
                // The search walks every object: once a walk, again only when the one found
                // went away or was shown or hidden.
                engine::GameObject* target = walk_target_.get();
                // walk_command_ starts at the largest size_t, which no command index equals, so
                // the first walk always searches. A change between shown and hidden searches again
                // because FindNamed prefers shown objects.
                if (walk_command_ != next_ || !target || target->activeInHierarchy() != walk_target_shown_) {
                    target = FindNamed(world, c.name);
                    walk_target_ = target;
                    walk_command_ = next_;
                    walk_target_shown_ = target && target->activeInHierarchy();
                }
                if (!target) return Fail(world, "no scene object \"" + c.name + "\"");
                engine::Transform* player = PlayerTransform();
                if (!player) return Fail(world, "walkto " + c.name + ": there is no player in this scene");
                const engine::Vector3 d = target->transform().position() - player->position();
                const double distance = std::hypot(d.x, d.z);
                // Height is left out of the distance. Arrival is tested before the time limit, so
                // a player who gets there just as the limit passes still succeeds.
                finished = distance <= kReach;
                if (finished) {
                    input.ReleaseStick();
                } else if (elapsed >= kWalkLimit) {
                    return Fail(world, "walkto " + c.name + ": still " + fmtNum(distance) +
                                           " units away after " + fmtNum(kWalkLimit) + " s");
                } else {
                    // The distance is above kReach here, so the division can't be by zero. An
                    // offset of 3 and 4 gives a distance of 5 and a stick of 0.6 and 0.8, which is
                    // full tilt whatever the distance.
                    input.SetStick({static_cast<float>(d.x / distance), static_cast<float>(d.z / distance)});
                }
                break;
            }
            case ScriptCommand::Kind::Press: {
                // Unlike walkto, this takes only a path and doesn't fall back to an object's name.
                engine::GameObject* go = world.FindPath(c.name);
                if (!go) return Fail(world, "no scene object at \"" + c.name + "\"");
                const engine::Selectable* widget = go->GetComponent<engine::Selectable>();
                if (!widget) return Fail(world, "\"" + c.name + "\" is not a button");
                // Tested before queueing, while a failure can still be reported with this
                // command's line.
                if (!go->activeInHierarchy() || !widget->IsInteractable())
                    return Fail(world, "the button \"" + c.name + "\" is not shown");
                engine::ui::queuePress(c.name);
                break;
            }
            case ScriptCommand::Kind::DeepLink:
                platform::DeepLinks::Shared().Activate(c.name);
                break;
            case ScriptCommand::Kind::Tap: {
                engine::GameObject* go = world.FindPath(c.name);
                if (!go) return Fail(world, "no scene object at \"" + c.name + "\"");
                bool tapped = false;
                // An object may carry several colliders; the enabled ones are tried in turn until
                // one accepts, so the command makes no more than one successful tap.
                for (engine::Collider* collider : go->GetComponents<engine::Collider>())
                    if (!tapped && collider->enabled()) tapped = engine::Physics::current().Tap(*collider);
                if (!tapped) return Fail(world, "\"" + c.name + "\" is not shown or cannot be tapped");
                break;
            }
            case ScriptCommand::Kind::Snapshot:
                Snapshot(world);
                break;
            case ScriptCommand::Kind::Every:
                every_ = c.seconds;
                // The first snapshot comes a full interval from now. A later "every" replaces this
                // one, and 0 switches off the test in BeforeFrame.
                nextSnapshot_ = world.time() + c.seconds;
                break;
            case ScriptCommand::Kind::AutoPlay:
                // player_ is a member, so a second autoplay goes on with the same object that the
                // first one stopped.
                finished = elapsed + slack >= c.seconds;
                if (finished)
                    player_.Stop();
                else
                    player_.BeforeFrame(world);
                break;
        }
        if (!finished) return Status::Running;
        ++next_;
        // The next command takes its own start time, still within this frame: after "snapshot" and
        // "press", a "wait 2" counts from the same moment.
        started_ = false;
    }
    return Status::Done;
}

}  // namespace app
