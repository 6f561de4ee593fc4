/*
 * Builds a controller from JSON in two passes. The first walks the parsed tree and copies members
 * of the right type into plain structs, leaving defaults where a member is missing or mistyped.
 * The second, Validate, needs all parameters and states in place, because it checks the names that
 * transitions and layers refer to and the ranges of lengths and event times. Problems are logged
 * and cost only the part concerned, so a caller gets a smaller controller rather than a failure.
 * LoadFile only supplies the text for FromJson.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Debug.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Missing members keep their default; a member of the wrong type keeps it too, with a log line.
template <class T>
void Read(const Json& obj, const char* key, T& out, const std::string& where) {
    // An explicit null counts as missing, so it keeps the default without a log line.
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return;
    bool ok;
    if constexpr (std::is_same_v<T, bool>)
        ok = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        ok = it->is_string();
    else
        ok = it->is_number();
    if (!ok) {
        Debug::LogErrorf("AnimatorController: {}.{} has the wrong type; default kept", where, key);
        return;
    }
    // Going through double lets an int member be written as 2.0 or 2.9; both give 2.
    if constexpr (std::is_same_v<T, int>)
        out = static_cast<int>(it->template get<double>());  // a fraction is truncated
    else
        out = it->template get<T>();
}

// The result points into the parsed tree, so it must not outlive the root value. Null covers both
// a missing list and a wrong kind, so callers just skip the loop.
const Json* Array(const Json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    if (!it->is_array()) {
        Debug::LogErrorf("AnimatorController: {}.{} is not a list; ignored", where, key);
        return nullptr;
    }
    return &*it;
}

// An enumeration by name (case-insensitive) or number; false when neither matches.
template <class E, size_t N>
bool ReadEnum(const Json& obj, const char* key, E& out, const char* const (&names)[N],
              const std::string& where) {
    auto it = obj.find(key);
    // Missing is success here: out keeps its default, and false is left for values that are
    // present but unknown.
    if (it == obj.end() || it->is_null()) return true;
    if (it->is_number_integer()) {
        int v = it->get<int>();
        // The range is checked before the cast, so out never holds a value without a name. With
        // the four type names, 3 gives Trigger while 4 falls through to the log line.
        if (v >= 0 && v < static_cast<int>(N)) {
            out = static_cast<E>(v);
            return true;
        }
    } else if (it->is_string()) {
        std::string s = it->get<std::string>();
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        for (size_t i = 0; i < N; ++i) {
            std::string n = names[i];
            std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
            if (s == n) {
                out = static_cast<E>(i);
                return true;
            }
        }
    }
    Debug::LogErrorf("AnimatorController: {}.{} = {} is not known; dropped", where, key, it->dump());
    return false;
}

// Positions in these two tables must match the enumerator values, since ReadEnum casts the index:
// "ifNot" sits at 1, which is AnimatorConditionMode::IfNot. A new enumerator needs its name at the
// same place.
constexpr const char* kTypeNames[] = {"float", "int", "bool", "trigger"};
constexpr const char* kModeNames[] = {"if", "ifNot", "greater", "less", "equals", "notEqual"};

// Copies values as they come; Validate judges the length, the speed and the event times later.
AnimatorState ParseState(const Json& j, const std::string& where) {
    AnimatorState s;
    Read(j, "name", s.name, where);
    Read(j, "length", s.length, where);
    Read(j, "loop", s.loop, where);
    Read(j, "speed", s.speed, where);
    if (const Json* events = Array(j, "events", where)) {
        for (const Json& e : *events) {
            if (!e.is_object()) continue;
            AnimatorEvent ev;
            Read(e, "time", ev.time, where + ".events");
            Read(e, "function", ev.function, where + ".events");
            // Checked here because Validate looks only at an event's time.
            if (ev.function.empty()) {
                Debug::LogErrorf("AnimatorController: {} has an event without a function; dropped", where);
                continue;
            }
            s.events.push_back(std::move(ev));
        }
    }
    return s;
}

// ok is only ever set to false, so the caller must pass it in as true.
AnimatorTransition ParseTransition(const Json& j, const std::string& where, bool& ok) {
    AnimatorTransition t;
    Read(j, "from", t.from, where);
    Read(j, "to", t.to, where);
    Read(j, "hasExitTime", t.hasExitTime, where);
    Read(j, "exitTime", t.exitTime, where);
    Read(j, "duration", t.duration, where);
    Read(j, "canTransitionToSelf", t.canTransitionToSelf, where);
    if (const Json* conds = Array(j, "conditions", where)) {
        for (const Json& c : *conds) {
            if (!c.is_object()) continue;
            AnimatorCondition cond;
            Read(c, "parameter", cond.parameter, where + ".conditions");
            Read(c, "threshold", cond.threshold, where + ".conditions");
            // An unknown mode condemns the whole transition. Dropping just the condition would
            // leave fewer to satisfy, and the transition would fire more readily than the data
            // says.
            if (!ReadEnum(c, "mode", cond.mode, kModeNames, where + ".conditions")) ok = false;
            cond.threshold = std::isfinite(cond.threshold) ? cond.threshold : 0;
            t.conditions.push_back(std::move(cond));
        }
    }
    return t;
}

}  // namespace

// Case-sensitive, and the first match wins, so a later state with a duplicate name can't be
// reached through this lookup.
int AnimatorLayer::StateIndex(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text) {
    auto c = std::make_shared<AnimatorController>();
    // The false argument turns off exceptions: bad text yields a discarded value, which the next
    // line tests.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Debug::LogError("AnimatorController: the text is not a JSON object; empty controller");
        return c;
    }
    Read(root, "name", c->name, "controller");
    // Built after the name is read, so that later log lines can say which controller they concern.
    const std::string where = "controller \"" + c->name + "\"";
    if (const Json* params = Array(root, "parameters", where)) {
        for (const Json& j : *params) {
            if (!j.is_object()) continue;
            AnimatorParameter p;
            Read(j, "name", p.name, where + ".parameters");
            // Dropping a parameter has a knock-on effect: Validate then removes each transition
            // with a condition on it, unless another parameter has the same name.
            if (!ReadEnum(j, "type", p.type, kTypeNames, where + ".parameters")) continue;
            // The type decides which field "default" fills and what it may be: a bool parameter
            // with "default": 1 is logged and stays false.
            switch (p.type) {
                case AnimatorParameterType::Float:
                    Read(j, "default", p.defaultFloat, where);
                    break;
                case AnimatorParameterType::Int:
                    Read(j, "default", p.defaultInt, where);
                    break;
                case AnimatorParameterType::Bool:
                case AnimatorParameterType::Trigger:
                    Read(j, "default", p.defaultBool, where);
                    break;
            }
            c->parameters.push_back(std::move(p));
        }
    }
    if (const Json* layers = Array(root, "layers", where)) {
        for (const Json& j : *layers) {
            if (!j.is_object()) continue;
            AnimatorLayer l;
            Read(j, "name", l.name, where + ".layers");
            Read(j, "weight", l.weight, where + ".layers");
            Read(j, "defaultState", l.defaultState, where + ".layers");
            const std::string lw = where + " layer \"" + l.name + "\"";
            if (const Json* states = Array(j, "states", lw))
                for (const Json& s : *states)
                    if (s.is_object()) l.states.push_back(ParseState(s, lw + ".states"));
            if (const Json* transitions = Array(j, "transitions", lw)) {
                for (const Json& t : *transitions) {
                    if (!t.is_object()) continue;
                    bool ok = true;
                    AnimatorTransition tr = ParseTransition(t, lw + ".transitions", ok);
                    if (ok) l.transitions.push_back(std::move(tr));
                }
            }
            c->layers.push_back(std::move(l));
        }
    }
    // Must come last, once the parameters and each layer's states are loaded.
    c->Validate();
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogErrorf("AnimatorController: cannot read {}; empty controller", path);
        return std::make_shared<AnimatorController>();
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromJson(ss.str());
}

// The order of steps matters. States are dropped first, so the default state and the transitions
// are checked against the survivors: if "Run" has length 0, it goes, and then so does "Idle" ->
// "Run". Running it again on its own result changes nothing.
void AnimatorController::Validate() {
    for (AnimatorLayer& l : layers) {
        std::erase_if(l.states, [&](const AnimatorState& s) {
            // A NaN length fails the > 0 test. Speed only has to be finite, so zero and negative
            // speeds pass.
            if (!s.name.empty() && s.length > 0 && std::isfinite(s.length) && std::isfinite(s.speed))
                return false;
            Debug::LogErrorf(
                "AnimatorController \"{}\": state \"{}\" needs a name and a positive length; dropped", name,
                s.name);
            return true;
        });
        // A misspelt default falls back to the first state just as an empty one does, but with a
        // log line. With no states left it ends up empty.
        if (l.defaultState.empty() || l.StateIndex(l.defaultState) < 0) {
            if (!l.defaultState.empty())
                Debug::LogErrorf("AnimatorController \"{}\": default state \"{}\" is not a state", name,
                                 l.defaultState);
            l.defaultState = l.states.empty() ? std::string() : l.states.front().name;
        }
        for (AnimatorState& s : l.states) {
            std::erase_if(s.events, [&](const AnimatorEvent& e) {
                // Phrased as what to keep, so a NaN time, which fails both comparisons, is dropped
                // too.
                if (e.time >= 0 && e.time <= 1) return false;
                Debug::LogErrorf(
                    "AnimatorController \"{}\": event \"{}\" of state \"{}\" is at {}, outside 0..1; dropped",
                    name, e.function, s.name, e.time);
                return true;
            });
            // Events end up in time order; those at equal times keep the order they were given in.
            std::stable_sort(s.events.begin(), s.events.end(),
                             [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
        }
        std::erase_if(l.transitions, [&](const AnimatorTransition& t) {
            bool fromOk = t.from == AnimatorTransition::kAnyState || l.StateIndex(t.from) >= 0;
            // True for an empty list as well, which is why the test below separately asks for a
            // condition or an exit time.
            bool condsOk =
                std::all_of(t.conditions.begin(), t.conditions.end(),
                            [&](const AnimatorCondition& c) { return ParameterIndex(c.parameter) >= 0; });
            if (fromOk && l.StateIndex(t.to) >= 0 && condsOk && (t.hasExitTime || !t.conditions.empty()))
                return false;
            Debug::LogErrorf(
                "AnimatorController \"{}\": transition {} -> {} needs known states and parameters, and a "
                "condition "
                "or an exit time; dropped",
                name, t.from, t.to);
            return true;
        });
        // Any-state transitions are checked first, each group in the order given.
        std::stable_partition(l.transitions.begin(), l.transitions.end(), [](const AnimatorTransition& t) {
            // The partition is stable: Idle->Walk, *->Die, Walk->Idle becomes *->Die, Idle->Walk,
            // Walk->Idle.
            return t.from == AnimatorTransition::kAnyState;
        });
    }
}

}  // namespace engine
