#pragma once
// An animator controller as data: parameters with defaults, and layers of states with their
// transitions and events. A state's length is data (seconds); there are no clips. Shared,
// read-only, by every Animator it drives.
//
// JSON form (nlohmann ordered_json; unknown members ignored, missing ones keep defaults):
// {"name": "Cow",
//  "parameters": [{"name": "speed", "type": "float", "default": 0}, {"name": "Eat", "type": "trigger"}],
//  "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle",
//    "states": [{"name": "Idle", "length": 1.5, "loop": true, "speed": 1,
//                "events": [{"time": 0.5, "function": "Step"}]}],
//    "transitions": [{"from": "Idle", "to": "Walk", "duration": 0.25, "hasExitTime": false, "exitTime": 1,
//                     "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]}]}]}
// "from": "*" is any state. Types: float, int, bool, trigger; modes: if, ifNot, greater, less,
// equals, notEqual (names or their numbers).
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorEvent {
    float time = 0;        // normalised time within one cycle of the state (0..1)
    std::string function;  // method name registered on the animator's object
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorEvent> events;
};

struct AnimatorTransition {
    static constexpr const char* kAnyState = "*";
    std::string from;  // a state name, or "*" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;               // normalised time of the source (each loop of a looping state)
    float duration = 0;               // cross-fade seconds
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // checked in order, any-state ones first

    int StateIndex(const std::string& stateName) const;
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Parses the JSON form. Bad text gives an empty controller and a log line; bad parts (unknown
    // type, transition to an unknown state) are dropped with a log line. Never null.
    static std::shared_ptr<AnimatorController> FromJson(const std::string& text);
    // Reads and parses a file; a missing or unreadable file gives an empty controller and a log line.
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);

    int ParameterIndex(const std::string& parameterName) const;
    // Drops what cannot work (transitions to unknown states, no condition and no exit time) with a
    // log line, and fills an empty default state with the first state. FromJson calls it; code
    // that builds a controller by hand may call it too.
    void Validate();
};

}  // namespace engine
