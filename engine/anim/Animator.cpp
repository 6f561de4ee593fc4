/*
 * Plays layered state machines described by a shared, read-only controller. Rebind copies the
 * parameter defaults into values_ and gives each layer a run record, and game code then sets
 * parameters or asks for states by name. Update steps the layers in order: Advance moves
 * normalized time and fires events, and when no fade is under way TryTransitions may pick a new
 * state through Enter or StartFade. Event handlers run in the middle of a step and can call back
 * in here, so generation_ (a rebind) and each layer's epoch (a state entered or a fade begun or
 * finished) are compared after each handler to abandon a stale step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/AnimatorSystem.h"

namespace engine {

int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Reading bytes as unsigned keeps values above 127 from being sign-extended before the XOR, so
    // ids do not depend on whether plain char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Ids use the full 32 bits and can be negative, so the sign of an id says nothing about
    // whether it is valid.
    return static_cast<int>(h);
}

// Values and layers are built here, before Awake, so parameters can be set as soon as the animator
// exists.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    set_controller(std::move(controller));
}

void Animator::Awake() {
    gameObject().world().System<AnimatorSystem>().Add(this);
}

void Animator::OnDestroy() {
    // Looks the system up without creating it, since System() would build a new one during
    // teardown.
    if (auto* sys = gameObject().world().FindSystem<AnimatorSystem>()) sys->Remove(this);
}

// Forgetting the old warnings lets the new controller log its own problems. Passing the same
// controller again still resets all parameters and layers.
void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    warned_.clear();
    Rebind();
}

// Looks names up once so that stepping compares indices instead of strings. The results run
// parallel to the controller: transitions_[layer][k] belongs to that layer's k-th transition, and
// param_hashes_[i] to parameter i. Names that are not found are kept as negative indices, because
// dropping them would shift the entries after them.
void Animator::ResolveNames() {
    transitions_.clear();
    condition_params_.clear();
    param_hashes_.clear();
    state_hashes_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) param_hashes_.push_back(StringToHash(p.name));
    for (const AnimatorLayer& l : controller_->layers) {
        std::vector<int> hashes;
        for (const AnimatorState& st : l.states) hashes.push_back(StringToHash(st.name));
        state_hashes_.push_back(std::move(hashes));
        std::vector<ResolvedTransition> resolved;
        for (const AnimatorTransition& t : l.transitions) {
            ResolvedTransition r;
            r.any = t.from == AnimatorTransition::kAnyState;
            r.from = r.any ? -1 : l.StateIndex(t.from);
            r.to = l.StateIndex(t.to);
            // Conditions of all transitions share one flat list, and each transition remembers
            // where its own begin. If the first has two conditions and the second has one, they
            // start at 0 and 2.
            r.firstCondition = condition_params_.size();
            for (const AnimatorCondition& c : t.conditions)
                condition_params_.push_back(controller_->ParameterIndex(c.parameter));
            resolved.push_back(r);
        }
        transitions_.push_back(std::move(resolved));
    }
}

// Returns parameters, states and layer weights to the controller's values, so weights set at run
// time are lost. The epochs vanish with the old layer records, which is why a separate generation
// counter tells a step in progress that its layers were replaced.
void Animator::Rebind() {
    ++generation_;
    values_.clear();
    layers_.clear();
    ResolveNames();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(v);
    }
    for (const AnimatorLayer& l : controller_->layers) {
        LayerRun run;
        // An unknown default state leaves the index negative, and StepLayer skips such a layer
        // until something enters a state on it.
        run.state = l.StateIndex(l.defaultState);
        run.fresh = true;
        run.weight = l.weight;
        layers_.push_back(run);
    }
}

// The key decides what counts as a repeat, and insert() reports whether it is new. Keys carry a
// prefix such as "param:" or "state:" so that a parameter and a state of the same name are
// reported separately.
void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (!warned_.insert(key).second) return;
    Debug::LogWarning("Animator on \"" + gameObject().name + "\": " + text);
}

// --- parameters ---

namespace {
// The allowance goes one way: SetBool works on a trigger, but SetTrigger on a plain bool is
// refused.
bool TypeFits(AnimatorParameterType have, AnimatorParameterType want) {
    if (have == want) return true;
    // Bool operations read and write triggers too.
    return want == AnimatorParameterType::Bool && have == AnimatorParameterType::Trigger;
}
}  // namespace

// Gives an index into values_, or -1 after a warning. Setters then do nothing and getters answer
// zero or false, so a misspelt name never stops the game.
int Animator::ParamByName(const std::string& name, AnimatorParameterType type, const char* op) const {
    if (!controller_) {
        WarnOnce("nocontroller", std::string(op) + " \"" + name + "\": no controller");
        return -1;
    }
    int i = controller_->ParameterIndex(name);
    if (i < 0) {
        WarnOnce("param:" + name, "parameter \"" + name + "\" does not exist");
        return -1;
    }
    return CheckParamType(i, type, op);
}

int Animator::CheckParamType(int i, AnimatorParameterType type, const char* op) const {
    const AnimatorParameter& p = controller_->parameters[static_cast<size_t>(i)];
    if (!TypeFits(p.type, type)) {
        // The operation is part of the key, so a wrong SetFloat and a wrong GetFloat on one
        // parameter are each logged once.
        WarnOnce("type:" + p.name + op, std::string(op) + ": parameter \"" + p.name + "\" is of another type");
        return -1;
    }
    return i;
}

// The first parameter with a matching hash is taken, even if its type then fails the check; the
// search does not go on to a later one with the same hash.
int Animator::ParamById(int id, AnimatorParameterType type, const char* op) const {
    if (controller_)
        for (size_t i = 0; i < param_hashes_.size(); ++i)
            if (param_hashes_[i] == id) return CheckParamType(static_cast<int>(i), type, op);
    WarnOnce("id:" + std::to_string(id), "parameter id " + std::to_string(id) + " does not exist");
    return -1;
}

void Animator::SetFloat(const std::string& name, float value) {
    int i = ParamByName(name, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<size_t>(i)].f = value;
}
void Animator::SetFloat(int id, float value) {
    int i = ParamById(id, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(const std::string& name) const {
    int i = ParamByName(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    int i = ParamById(id, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
// On a trigger, setting true arms it and setting false disarms it, just as SetTrigger and
// ResetTrigger do.
void Animator::SetBool(const std::string& name, bool value) {
    int i = ParamByName(name, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<size_t>(i)].b = value;
}
void Animator::SetBool(int id, bool value) {
    int i = ParamById(id, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<size_t>(i)].b = value;
}
// For a trigger this tells whether it is still waiting to be consumed.
bool Animator::GetBool(const std::string& name) const {
    int i = ParamByName(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
bool Animator::GetBool(int id) const {
    int i = ParamById(id, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
void Animator::SetInteger(const std::string& name, int value) {
    int i = ParamByName(name, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) values_[static_cast<size_t>(i)].i = value;
}
void Animator::SetInteger(int id, int value) {
    int i = ParamById(id, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(const std::string& name) const {
    int i = ParamByName(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
int Animator::GetInteger(int id) const {
    int i = ParamById(id, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
// The flag stays up across frames until a transition that names it fires, or until it is reset or
// the animator rebinds. Setting it twice before then counts once.
void Animator::SetTrigger(const std::string& name) {
    int i = ParamByName(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::SetTrigger(int id) {
    int i = ParamById(id, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    int i = ParamByName(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = false;
}
void Animator::ResetTrigger(int id) {
    int i = ParamById(id, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = false;
}

// --- states ---

bool Animator::CheckLayer(int layer, const char* op) const {
    // layers_ is empty without a controller, so passing this check also means controller_ can be
    // dereferenced.
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    WarnOnce(std::string("layer:") + op + std::to_string(layer),
             std::string(op) + ": no layer " + std::to_string(layer));
    return false;
}

// Layer is both input and output: -1 searches the layers in order and returns the first one that
// has the state. An empty name fails without a warning.
bool Animator::Resolve(const std::string& state, int& layer, int& index, const char* op) {
    if (state.empty()) return false;
    if (!controller_) {
        WarnOnce("nocontroller", std::string(op) + " \"" + state + "\": no controller");
        return false;
    }
    if (layer == -1) {
        for (size_t l = 0; l < controller_->layers.size(); ++l) {
            index = controller_->layers[l].StateIndex(state);
            if (index >= 0) {
                layer = static_cast<int>(l);
                return true;
            }
        }
    } else if (CheckLayer(layer, op)) {
        index = controller_->layers[static_cast<size_t>(layer)].StateIndex(state);
        if (index >= 0) return true;
    } else {
        // CheckLayer has already logged the bad layer, so the missing-state warning below is
        // skipped.
        return false;
    }
    WarnOnce("state:" + state, std::string(op) + ": state \"" + state + "\" could not be found");
    return false;
}

// A looping state is always playing, while a one-shot counts as finished from normalized time 1. A
// one-shot at 0.6 is therefore left alone by Play(name), and one at 1.2 is restarted.
bool Animator::IsPlaying(int layer, int index) const {
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (run.state != index || index < 0) return false;
    const AnimatorState& s =
        controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(index)];
    return s.loop || run.time < 1.0f;
}

// A hard cut that also drops any fade in progress. A start time that is NaN or infinite becomes 0,
// since it would break the later time comparisons. The fresh flag lets an event placed exactly at
// the start time fire on the first step.
void Animator::Enter(int layer, int index, float normalizedTime) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    run.state = index;
    run.time = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    run.fresh = true;
    run.next = -1;
    ++run.epoch;
}

// The current state keeps running while the new one blends in. Calling this during a fade replaces
// the target and restarts the fade clock, still from the same current state. With no current state
// there is nothing to blend from, so it cuts.
void Animator::StartFade(int layer, int index, float normalizedTime, float seconds) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (run.state < 0) {
        Enter(layer, index, normalizedTime);
        return;
    }
    run.next = index;
    run.nextTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    run.nextFresh = true;
    run.fadeSeconds = seconds;
    run.fadeElapsed = 0;
    ++run.epoch;
}

void Animator::Play(const std::string& state) {
    int layer = -1, index = -1;
    if (!Resolve(state, layer, index, "Play")) return;
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (run.next >= 0 && run.next == index) return;  // already blending into it
    if (IsPlaying(layer, index)) {
        run.next = -1;  // stays on it, without restarting
        return;
    }
    Enter(layer, index, 0);
}

// Unlike the overload above, this restarts the state even when it is already playing.
void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    int index = -1;
    if (!Resolve(state, layer, index, "Play")) return;
    Enter(layer, index, normalizedTime);
}

// Does nothing when the layer is already blending into the state, or is settled on it and still
// playing. If a fade is leaving that state, a new fade into it begins from 0. A duration of zero
// or less becomes a cut.
void Animator::CrossFade(const std::string& state, float seconds) {
    int layer = -1, index = -1;
    if (!Resolve(state, layer, index, "CrossFade")) return;
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (run.next >= 0 && run.next == index) return;
    if (run.next < 0 && IsPlaying(layer, index)) return;
    if (seconds > 0)
        StartFade(layer, index, 0, seconds);
    else
        Enter(layer, index, 0);
}

// Has none of the already-playing checks, so each call starts the state again at the given time.
void Animator::CrossFade(const std::string& state, float seconds, int layer, float normalizedTime) {
    int index = -1;
    if (!Resolve(state, layer, index, "CrossFade")) return;
    if (seconds > 0)
        StartFade(layer, index, normalizedTime, seconds);
    else
        Enter(layer, index, normalizedTime);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (CheckLayer(layer, "SetLayerWeight"))
        layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    return CheckLayer(layer, "GetLayerWeight") ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

// A negative index, meaning no state, yields a default-filled info. The layer must already have
// been checked by the caller.
AnimatorStateInfo Animator::Info(int layer, int index, float time) const {
    AnimatorStateInfo info;
    if (index < 0) return info;
    const AnimatorLayer& l = controller_->layers[static_cast<size_t>(layer)];
    const AnimatorState& s = l.states[static_cast<size_t>(index)];
    info.name = s.name;
    info.layerName = l.name;
    info.nameHash = state_hashes_[static_cast<size_t>(layer)][static_cast<size_t>(index)];
    info.normalizedTime = time;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

// During a fade this still describes the outgoing state; the incoming one becomes current only
// when the fade completes.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    return Info(layer, run.state, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    return Info(layer, run.next, run.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return CheckLayer(layer, "IsInTransition") && layers_[static_cast<size_t>(layer)].next >= 0;
}

// --- stepping ---

void Animator::Update(float deltaSeconds) {
    if (!controller_) return;
    // A negative speed stops the animator rather than playing it backwards.
    float dt = std::max(0.0f, deltaSeconds * speed);
    unsigned generation = generation_;
    for (size_t l = 0; l < layers_.size(); ++l) {
        StepLayer(static_cast<int>(l), dt);
        // A handler may have rebound or destroyed the animator, and the remaining layers must not
        // then be stepped with this frame's time.
        if (destroyed() || generation_ != generation) return;
    }
}

void Animator::StepLayer(int layer, float dt) {
    // Looks the layer up afresh on each use, because a handler run by Advance can rebuild layers_
    // and leave a held reference dangling.
    auto at = [&]() -> LayerRun& { return layers_[static_cast<size_t>(layer)]; };
    if (at().state < 0) return;
    // Both states advance in a fade, so both fire events, the outgoing one first. Transitions are
    // not tested until the fade ends.
    if (at().next >= 0) {
        if (!Advance(layer, false, dt) || !Advance(layer, true, dt)) return;
        LayerRun& run = at();
        // Fade time follows the animator's speed but not the states' own. A 0.25 s fade stepped by
        // 0.1 s ends on the third step, at 0.3.
        run.fadeElapsed += dt;
        if (run.fadeElapsed >= run.fadeSeconds) {
            run.state = run.next;
            // The incoming state keeps the time it reached while blending, so it does not jump
            // back at the end of the fade.
            run.time = run.nextTime;
            run.fresh = run.nextFresh;
            run.next = -1;
            ++run.epoch;
        }
        return;
    }
    float prev = at().time;
    if (!Advance(layer, false, dt)) return;
    TryTransitions(layer, prev);
}

bool Animator::Advance(int layer, bool next, float dt) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    int index = next ? run.next : run.state;
    const AnimatorState& s =
        controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(index)];
    float& time = next ? run.nextTime : run.time;
    bool& fresh = next ? run.nextFresh : run.fresh;
    // Time is counted in state lengths: 0.1 s at speed 1 in a 2 s state adds 0.05. The state's
    // speed multiplies the animator's, which dt already includes.
    float step = dt * std::max(0.0f, s.speed) / s.length;
    if (step <= 0) return true;  // no time passes: nothing fires
    const float prev = time;
    const bool wasFresh = fresh;
    const float cur = prev + step;
    // Stored before any handler runs, so that a handler sees the new position and a state it
    // enters is not overwritten afterwards.
    time = cur;
    fresh = false;

    // Events passed in (prev, cur], and one sitting exactly at the start of a state just entered.
    std::vector<std::pair<float, std::string>> due;
    // Leaving prev out and taking cur in means an event on the border between two steps fires
    // once, in the earlier step.
    auto passed = [&](float t) { return (t > prev || (wasFresh && t == prev)) && t <= cur; };
    // For a looping state with an event at 0.25 and a step from 0.9 to 1.3, the candidates are
    // 0.25, already past, then 1.25, which fires; 2.25 ends the search. From 3.9 the search starts
    // at 3.25, so earlier cycles are not walked again.
    for (const AnimatorEvent& e : s.events) {
        if (!s.loop) {
            if (passed(e.time)) due.emplace_back(e.time, e.function);
            continue;
        }
        // Once a loop: at e.time, e.time + 1, ... (an event at 1 marks each cycle's end, not its start).
        for (float t = e.time + std::max(0.0f, std::floor(prev - e.time)); t <= cur; t += 1.0f)
            if (passed(t)) due.emplace_back(t, e.function);
    }
    if (due.empty()) return true;
    // Events were gathered one by one across cycles, so their times can be out of order. The
    // stable sort keeps the controller's order for equal times.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto keep = controller_;  // a handler may swap the controller
    const unsigned epoch = run.epoch;
    const unsigned generation = generation_;
    for (const auto& [t, function] : due) {
        FireEvent(function);
        // The generation is tested before layers_ is indexed, because a rebind may have left fewer
        // layers. Events still due belong to a state the layer has moved on from, so they are
        // dropped.
        if (destroyed() || generation_ != generation || layers_[static_cast<size_t>(layer)].epoch != epoch)
            return false;
    }
    return true;
}

// All conditions must hold, so a transition with none passes at once. One that names an unknown
// parameter can never fire.
bool Animator::ConditionsHold(const AnimatorTransition& t, const ResolvedTransition& r) const {
    for (size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& c = t.conditions[k];
        int i = condition_params_[r.firstCondition + k];
        if (i < 0) return false;
        const AnimatorParameter& p = controller_->parameters[static_cast<size_t>(i)];
        const Value& v = values_[static_cast<size_t>(i)];
        // Integers are compared as floats against the threshold, and Equals and NotEqual are
        // exact, with no tolerance.
        float n = p.type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = n > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = n < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = n == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = n != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// List order is priority: the first transition that passes wins, and a layer takes at most one per
// step.
bool Animator::TryTransitions(int layer, float prevTime) {
    const AnimatorLayer& l = controller_->layers[static_cast<size_t>(layer)];
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    const AnimatorState& current = l.states[static_cast<size_t>(run.state)];
    const std::vector<ResolvedTransition>& resolved = transitions_[static_cast<size_t>(layer)];
    for (size_t k = 0; k < l.transitions.size(); ++k) {
        const AnimatorTransition& t = l.transitions[k];
        const ResolvedTransition& r = resolved[k];
        bool any = r.any;
        if (!any && r.from != run.state) continue;
        int to = r.to;
        // The bar on re-entering the current state applies to any-state transitions only; one that
        // names the state as both source and target is allowed.
        if (to < 0 || (any && !t.canTransitionToSelf && to == run.state)) continue;
        if (t.hasExitTime) {
            bool reached;
            // A loop offers one chance per cycle. With exit time 0.75 and a step from 1.7 to 1.8,
            // the latest exit point is 1.75, which lies in the step. In the next step it is still
            // 1.75, now behind 1.8, so a condition that becomes true later waits for 2.75.
            if (current.loop) {
                // The latest exit point at or before now must lie in this step.
                float e = t.exitTime - std::floor(t.exitTime);
                float first = t.exitTime;
                reached = run.time >= first && std::max(first, e + std::floor(run.time - e)) > prevTime;
            } else {
                // A one-shot stays eligible after its exit time, so its conditions may come true
                // at any later step.
                reached = run.time >= t.exitTime;
            }
            if (!reached) continue;
        }
        if (!ConditionsHold(t, r)) continue;
        // Triggers are consumed only by the transition that fires, so a failed attempt leaves them
        // armed. Values are shared by all layers, so an earlier layer can use up a trigger before
        // a later one tests it.
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            int i = condition_params_[r.firstCondition + c];
            if (controller_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
                values_[static_cast<size_t>(i)].b = false;
        }
        if (t.duration > 0)
            StartFade(layer, to, 0, t.duration);
        else
            Enter(layer, to, 0);
        return true;
    }
    return false;
}

// Calls the named method on each component of this object that has it. Receivers are gathered
// first because a handler may add or remove components, which would upset a loop over the live
// list.
void Animator::FireEvent(const std::string& function) {
    std::vector<Component*> receivers;
    for (const auto& c : gameObject().components())
        if (!c->destroyed() && c->HasMethod(function)) receivers.push_back(c.get());
    if (receivers.empty()) {
        WarnOnce("event:" + function, "animation event \"" + function + "\" has no receiver");
        return;
    }
    // Checked again because an earlier receiver may have destroyed a later one.
    for (Component* c : receivers)
        if (!c->destroyed()) c->CallMethod(function);
}

}  // namespace engine
