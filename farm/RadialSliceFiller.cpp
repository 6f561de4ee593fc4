/*
 * Fills the slices of a ring over time, one routine per slice, driven by a player moving through a
 * trigger sphere. The trigger callbacks find the slice under the player and pass it through
 * AttemptStart, which limits the rate, and StartWithGate, which may wait for the gate, to
 * StartFill. Fill then advances _progress and sets _completed. These two and _running share one
 * length and are indexed from 0, while the public methods and events count slices from 1. Event
 * handlers may call back into the ring, so state is stored or looked up again around each Raise.
 */
#include "farm/RadialSliceFiller.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "farm/RadialSliceFillerVisualMesh.h"

namespace {

constexpr float kMinRadius = 0.01f;
// Keeps the divisor in Fill above zero when fillDurationSeconds is 0 or negative.
constexpr float kMinFill = 0.0001f;
constexpr float kMinWait = 0.01f;
// Physics can report a leave while the actor is still well inside; such leaves are ignored.
constexpr float kExitInside = 0.95f;

}  // namespace

void RadialSliceFiller::Awake() {
    _trigger = GetComponent<engine::SphereCollider>();
    SetRadius(radius);
    EnsureArrays();
    if (!gateComponentName.empty()) _gateComp = gameObject().GetComponentByTypeName(gateComponentName);
    if (engine::Component* gate = _gateComp.get()) {
        // This call only learns whether the gate has a bool of that name; its value is dropped. If
        // not found, GateAllows treats the gate as open.
        bool found = false;
        gate->GetBool(gateMethodName, found);
        _gateMI = found;
    }
}

void RadialSliceFiller::SetRadius(float r) {
    radius = std::max(kMinRadius, r);
    if (engine::SphereCollider* sphere = _trigger.get()) {
        sphere->isTrigger = true;
        sphere->radius = radius;
        // Slices and leaves are measured from the object's position, so the sphere must be centred
        // there too.
        sphere->center = engine::Vector3::zero();
    }
}

// Allows slices to change at run time, at the price of all progress, since a new length refills
// the arrays. Running fills are stopped before their handles are dropped, as they would go on
// writing at their old index. A count of 0 or less becomes 1.
void RadialSliceFiller::EnsureArrays() {
    const size_t n = static_cast<size_t>(std::max(1, slices));
    if (_progress.size() != n) _progress.assign(n, 0);
    if (_completed.size() != n) _completed.assign(n, false);
    if (_running.size() != n) {
        for (const auto& h : _running) StopRoutine(h);
        _running.assign(n, {});
    }
}

int RadialSliceFiller::Clamp(int sliceIndex) const {
    return std::clamp(sliceIndex, 1, std::max(1, slices));
}

int RadialSliceFiller::GetSliceIndex(engine::Vector3 worldPos) const {
    const engine::Vector3 centre = transform().position();
    const float dx = worldPos.x - centre.x, dz = worldPos.z - centre.z;
    if (dx * dx + dz * dz < 0.00001f) return 1;
    const int n = std::max(1, slices);
    // Passing dx first puts 0 degrees at +z and turns towards +x. With 4 slices and no offset, a
    // point at +x gives 90, 90 / 90 + 1 = slice 2; one at -x gives -90, raised to 270, slice 4.
    float a = std::atan2(dx, dz) * engine::Mathf::Rad2Deg - sliceRotationOffset;
    if (a < 0) a += 360;
    const int slice = static_cast<int>(a / (360.0f / static_cast<float>(n))) + 1;
    // A tiny negative angle plus 360 can round to exactly 360, which would give slice 5 of 4.
    return std::clamp(slice, 1, n);
}

float RadialSliceFiller::Progress(int sliceIndex) const {
    const size_t i = static_cast<size_t>(Clamp(sliceIndex) - 1);
    return i < _progress.size() ? _progress[i] : 0;
}

bool RadialSliceFiller::IsFilling(int sliceIndex) const {
    const size_t i = static_cast<size_t>(Clamp(sliceIndex) - 1);
    return i < _running.size() && IsRunning(_running[i]);
}

bool RadialSliceFiller::IsActor(engine::Collider& c) const {
    return c.gameObject().CompareTag("Player");
}

RadialSliceFiller::Seen* RadialSliceFiller::Find(const engine::Collider& c) {
    for (Seen& s : _seen)
        if (s.collider.get() == &c) return &s;
    return nullptr;
}

// The reference points into a vector, so a later Remember of a new collider or a reset makes it
// invalid. Don't hold it across a Raise.
RadialSliceFiller::Seen& RadialSliceFiller::Remember(engine::Collider& c) {
    if (Seen* s = Find(c)) return *s;
    Seen seen;
    seen.collider = &c;
    _seen.push_back(std::move(seen));
    return _seen.back();
}

void RadialSliceFiller::Forget(const engine::Collider& c) {
    std::erase_if(_seen, [&c](const Seen& s) { return s.collider.get() == &c; });
}

// The component is looked up once per collider, and a failed lookup is remembered as well, until
// the collider is forgotten or the ring reset. The bool itself is read afresh on each call.
bool RadialSliceFiller::Spraying(engine::Collider& c) {
    if (!requireSpraying) return true;
    Seen& seen = Remember(c);
    if (!seen.sprayKnown) {
        seen.sprayKnown = true;
        engine::Component* comp =
            sprayingComponentName.empty() ? nullptr : c.gameObject().GetComponentByTypeName(sprayingComponentName);
        seen.spray.comp = comp;
        bool found = false;
        if (comp) comp->GetBool("IsSpraying", found);
        seen.spray.prop = found;
    }
    engine::Component* comp = seen.spray.comp.get();
    if (!comp || !seen.spray.prop) return false;
    bool found = false;
    const bool on = comp->GetBool("IsSpraying", found);
    return found && on;
}

// Fails open: with no gate component, or no bool of the given name, filling is allowed.
bool RadialSliceFiller::GateAllows() const {
    if (!gateWithTreeShaker) return true;
    engine::Component* gate = _gateComp.get();
    if (!gate || !_gateMI) return true;
    bool found = false;
    const bool open = gate->GetBool(gateMethodName, found);
    return !found || open;
}

void RadialSliceFiller::OnTriggerEnter(engine::Collider& other) {
    // A player who enters without spraying leaves no slice behind; once spraying starts,
    // OnTriggerStay takes the current slice as the first one.
    if (!interactionEnabled || !IsActor(other) || !Spraying(other)) return;
    onInteractorEntered.Raise(other);
    const int s = GetSliceIndex(other.transform().position());
    Seen& seen = Remember(other);
    seen.hasSlice = true;
    seen.slice = s;
    onSliceEntered.Raise(s, other);
    AttemptStart(other, s);
}

void RadialSliceFiller::OnTriggerStay(engine::Collider& other) {
    if (!interactionEnabled || !startOnSliceChangeInside || !IsActor(other) || !Spraying(other)) return;
    const int s = GetSliceIndex(other.transform().position());
    Seen& seen = Remember(other);
    if (seen.hasSlice) {
        if (seen.slice == s) return;
        const int old = seen.slice;
        onSliceExited.Raise(old, other);
        // Without this option the old slice keeps filling while the next one starts, so several
        // can run at once.
        if (pauseOnLeaveSliceInside) {
            PauseSlice(old);
            onSlicePaused.Raise(old);
        }
    }
    // The handlers above may have reset the ring.
    Seen& now = Remember(other);
    now.hasSlice = true;
    now.slice = s;
    onSliceEntered.Raise(s, other);
    AttemptStart(other, s);
}

void RadialSliceFiller::OnTriggerExit(engine::Collider& other) {
    const engine::Vector3 d = other.transform().position() - transform().position();
    // With radius 2, a leave reported closer than 1.9 to the centre is dropped. The distance
    // includes height.
    if (d.magnitude() < kExitInside * radius) return;
    if (Seen* seen = Find(other); seen && seen->hasSlice) {
        // Copied out because a handler of onSliceExited may reset the ring and so clear _seen.
        const int slice = seen->slice;
        onSliceExited.Raise(slice, other);
        if (pauseOnExitTrigger) {
            PauseSlice(slice);
            onSlicePaused.Raise(slice);
        }
    }
    // Otherwise a gate that opened later would start a slice after the player had gone.
    StopRoutine(_pendingGateGlobal);
    _pendingGateGlobal = {};
    onInteractorExited.Raise(other);
    Forget(other);
}

void RadialSliceFiller::AttemptStart(engine::Collider& c, int slice) {
    const double now = engine::Time::timePrecise();
    Seen& seen = Remember(c);
    // With 0.15 s, an attempt 0.1 s after the last accepted one is dropped. Dropped attempts don't
    // move lastStart, so they can't extend the wait.
    if (seen.started && now - seen.lastStart < minStartIntervalPerCollider) return;
    seen.started = true;
    seen.lastStart = now;
    StartWithGate(slice);
}

void RadialSliceFiller::StartWithGate(int slice) {
    EnsureArrays();
    const size_t i = static_cast<size_t>(Clamp(slice) - 1);
    if ((_completed[i] && oneShotSlices) || IsRunning(_running[i])) return;
    if (!gateWithTreeShaker || _gatePassedOnceGlobal || GateAllows()) {
        _gatePassedOnceGlobal = true;
        StartSliceFill(slice);
        return;
    }
    // One wait serves the whole ring; GateWait chooses the slice when the gate opens.
    if (!IsRunning(_pendingGateGlobal)) _pendingGateGlobal = StartRoutine(GateWait(slice));
}

void RadialSliceFiller::StartSliceFill(int sliceIndex) {
    StartFill(Clamp(sliceIndex) - 1, false);
}

void RadialSliceFiller::StartSliceFillSilent(int sliceIndex) {
    StartFill(Clamp(sliceIndex) - 1, true);
}

void RadialSliceFiller::StartFill(int i, bool silent) {
    EnsureArrays();
    const size_t k = static_cast<size_t>(i);
    if ((_completed[k] && oneShotSlices) || IsRunning(_running[k])) return;
    // The routine runs at once up to its first frame wait and may finish the slice in that call.
    _running[k] = {};
    engine::RoutineHandle h = StartRoutine(Fill(i, silent));
    // A slice already at progress 1 skips the loop in Fill and ends inside StartRoutine. Fill has
    // then cleared its handle, and storing h would put an outdated one back.
    if (k < _running.size() && !_completed[k] && _progress[k] < 1) _running[k] = h;
}

void RadialSliceFiller::PauseSlice(int sliceIndex) {
    const size_t i = static_cast<size_t>(Clamp(sliceIndex) - 1);
    if (i >= _running.size()) return;
    StopRoutine(_running[i]);
    _running[i] = {};
}

bool RadialSliceFiller::AllFilled() const {
    // An empty list would count as full, but StartFill calls EnsureArrays first, which leaves at
    // least one slice.
    return std::all_of(_completed.begin(), _completed.end(), [](bool b) { return b; });
}

engine::Routine RadialSliceFiller::Fill(int i, bool silent) {
    const size_t k = static_cast<size_t>(i);
    if (!silent) onSliceFillStarted.Raise(i + 1);
    // A paused slice resumes where it stopped.
    double t = _progress[k] * fillDurationSeconds;
    const double d = std::max(kMinFill, fillDurationSeconds);
    while (t < d) {
        t += engine::Time::deltaTime();
        // The cap absorbs the last frame's overshoot: t = 2.05 of 2 gives 1, not 1.025.
        _progress[k] = static_cast<float>(std::min(t / d, 1.0));
        if (!silent) onSliceFillProgress.Raise(i + 1, _progress[k]);
        // Progress 1 is therefore reported a frame before the slice counts as completed.
        co_await engine::NextFrame();
    }
    _progress[k] = 1;
    _completed[k] = true;
    // Cleared before the events, so that a handler calling ResetSystem does not stop this very
    // routine.
    _running[k] = {};
    // A silent fill also skips the all-filled event and the automatic reset, even when it
    // completes the ring.
    if (silent) co_return;
    onSliceFilled.Raise(i + 1);
    if (k < _completed.size() && AllFilled()) {
        onAllSlicesFilled.Raise();
        if (autoResetWhenAllFilled) StartRoutine(AutoReset());
    }
}

engine::Routine RadialSliceFiller::GateWait(int s0) {
    // Switching gateWithTreeShaker off ends the wait as well, at the next poll.
    while (gateWithTreeShaker && !_gatePassedOnceGlobal && !GateAllows())
        co_await engine::WaitSeconds(std::max(kMinWait, gatePollInterval));
    _pendingGateGlobal = {};
    _gatePassedOnceGlobal = true;
    if (!interactionEnabled) co_return;
    // The player may have moved while waiting: a wait begun in slice 1 fills slice 3 if that is
    // where they now stand. The starting slice is used when no remembered collider qualifies.
    int slice = s0;
    for (Seen& seen : _seen) {
        engine::Collider* c = seen.collider.get();
        if (!seen.hasSlice || !c || !Spraying(*c)) continue;
        slice = seen.slice;
        break;
    }
    StartSliceFill(slice);
}

engine::Routine RadialSliceFiller::AutoReset() {
    co_await engine::WaitSeconds(std::max(kMinWait, autoResetDelay));
    ResetSystem(true);
}

void RadialSliceFiller::ResetSystem(bool syncVisuals) {
    EnsureArrays();
    for (size_t i = 0; i < _running.size(); ++i) {
        StopRoutine(_running[i]);
        _running[i] = {};
        _progress[i] = 0;
        _completed[i] = false;
    }
    _gatePassedOnceGlobal = false;
    // A player still inside is now unknown, so the next OnTriggerStay can treat their slice as
    // newly entered and start it again.
    _seen.clear();
    // A reset also switches interaction back on if it had been turned off.
    interactionEnabled = true;
    onReset.Raise();
    if (syncVisuals)
        if (auto* visual = GetComponent<RadialSliceFillerVisualMesh>()) visual->ResetVisuals();
}
