#pragma once
// Plays the states of an AnimatorController: parameters, transitions, cross-fades and events at
// normalised times. Advances in the frame's animator phase by scaled delta x speed x state speed.
// A disabled animator, or one on an inactive object, is frozen and resumes where it stood; only
// Rebind (or a new controller) resets it.
//
// Events call the named method (Component::RegisterMethod) on every component of this object.
// Unknown state, parameter or event receiver: a warning, logged once per name; empty state names
// are skipped. Layer -1 means the first layer that has the state.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator : public Component {
  public:
    // Stable id of a name (parameters and states); the same name always gives the same id.
    static int StringToHash(const std::string& name);

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    float speed = 1;  // multiplies every layer's time

    // Swapping the controller restarts from its defaults.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // --- parameters ---
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);

    // --- states ---
    // Does not restart the state when it is already playing (looping, or one-shot below its end).
    void Play(const std::string& state);
    // Always (re)starts the state at normalizedTime.
    void Play(const std::string& state, int layer, float normalizedTime);
    // Blends to state over seconds; the current state stays the source until the blend ends.
    // Without a time, a state already playing is left alone; with one it (re)starts there.
    void CrossFade(const std::string& state, float seconds);
    void CrossFade(const std::string& state, float seconds, int layer, float normalizedTime = 0);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of a cross-fade (empty info when none).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Default states at time 0 and default parameter values (and layer weights).
    void Rebind();
    // Advances by deltaSeconds (scaled by speed); Update(0) applies pending transitions only.
    using Component::Update;
    void Update(float deltaSeconds);

    // --- engine ---
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        float time = 0;      // normalised, grows over loops
        bool fresh = false;  // just entered: an event at the start time fires
        int next = -1;       // cross-fade destination
        float nextTime = 0;
        bool nextFresh = false;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        float weight = 1;
        unsigned epoch = 0;  // bumped on every state change, so events stop when a handler plays
    };

    // A transition with its names resolved to indices (-1: no such state or parameter).
    struct ResolvedTransition {
        bool any = false;
        int from = -1;
        int to = -1;
        size_t firstCondition = 0;  // into condition_params_
    };

    // Resolves the controller's names once, so a step compares indices, never names.
    void ResolveNames();
    int ParamById(int id, AnimatorParameterType type, const char* op) const;
    int CheckParamType(int index, AnimatorParameterType type, const char* op) const;
    int ParamByName(const std::string& name, AnimatorParameterType type, const char* op) const;
    bool CheckLayer(int layer, const char* op) const;
    // Layer and state index of a name; false (after any warning) when it cannot be played.
    bool Resolve(const std::string& state, int& layer, int& index, const char* op);
    bool IsPlaying(int layer, int index) const;
    void Enter(int layer, int index, float normalizedTime);
    void StartFade(int layer, int index, float normalizedTime, float seconds);
    AnimatorStateInfo Info(int layer, int index, float time) const;
    void StepLayer(int layer, float dt);
    // Moves the current (or the blend's next) state's time by dt and fires the events passed;
    // false when a handler changed the layer, the controller or destroyed the animator.
    bool Advance(int layer, bool next, float dt);
    bool TryTransitions(int layer, float prevTime);
    bool ConditionsHold(const AnimatorTransition& t, const ResolvedTransition& r) const;
    void FireEvent(const std::string& function);
    void WarnOnce(const std::string& key, const std::string& text) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<std::vector<ResolvedTransition>> transitions_;  // per layer, in the controller's order
    std::vector<int> condition_params_;
    std::vector<int> param_hashes_;
    std::vector<std::vector<int>> state_hashes_;  // per layer, per state
    mutable std::set<std::string> warned_;
    unsigned generation_ = 0;  // bumped by Rebind and controller swaps
};

}  // namespace engine
