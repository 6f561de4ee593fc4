#pragma once
// A round trigger zone on the ground, split into equal angular slices that fill while the player
// stands in them. Slices count from world forward (+z) towards world right (+x), clockwise seen
// from above; the object's own rotation plays no part. Starts by the player pass a gate first:
// a named bool of a named component on the same object ("TreeShakerOlives"."CanStartFilling"), so
// the ring stays general. Once passed, the gate is not asked again until the ring is reset.
// Every step raises an event that the scene binds. Times are game seconds.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "farm/ColliderEvent.h"
#include "farm/IntEvent.h"
#include "farm/IntFloatEvent.h"
#include "farm/SliceColliderEvent.h"

namespace engine {
class GameObject;
class SphereCollider;
}  // namespace engine

class RadialSliceFiller : public engine::Component {
public:
    // What an actor's spraying reads: its named component and whether that carries the property.
    struct SprayCache {
        engine::Ref<engine::Component> comp;
        bool prop = false;
    };

    engine::Ref<engine::GameObject> circle;  // the visible circle; the olive helper rakes while shown
    float radius = 2;                        // metres; the trigger sphere follows it
    int slices = 4;
    float sliceRotationOffset = 0;  // degrees after world forward at which slice 1 begins
    float fillDurationSeconds = 2;
    bool oneShotSlices = true;
    bool startOnSliceChangeInside = true;
    float minStartIntervalPerCollider = 0.15f;
    bool requireSpraying = false;
    std::string sprayingComponentName = "WasherSource";
    bool pauseOnExitTrigger = true;
    bool pauseOnLeaveSliceInside = false;
    bool interactionEnabled = true;
    bool autoResetWhenAllFilled = false;
    float autoResetDelay = 0.05f;
    bool gateWithTreeShaker = true;
    float gatePollInterval = 0.1f;
    std::string gateComponentName = "TreeShakerOlives";
    std::string gateMethodName = "CanStartFilling";

    engine::Event<> onReset;
    IntEvent onSliceFillStarted;
    IntFloatEvent onSliceFillProgress;
    IntEvent onSliceFilled;
    engine::Event<> onAllSlicesFilled;
    ColliderEvent onInteractorEntered;
    ColliderEvent onInteractorExited;
    SliceColliderEvent onSliceEntered;
    SliceColliderEvent onSliceExited;
    IntEvent onSlicePaused;

    // Per slice, whether it is full; the olive helper reads it to know when its slice is done.
    std::vector<bool> _completed;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int GetSliceIndex(engine::Vector3 worldPos) const;
    // Starts filling a slice (1-based, limited to the ring) without asking the gate.
    void StartSliceFill(int sliceIndex);
    // The same fill, raising no event.
    void StartSliceFillSilent(int sliceIndex);
    // Stops the slice's fill and keeps its progress.
    void PauseSlice(int sliceIndex);
    // Empties every slice and closes the gate again; with syncVisuals the ring's visual redraws empty.
    void ResetSystem(bool syncVisuals);
    // Keeps the radius usable and the trigger sphere matching it.
    void SetRadius(float r);

    float Progress(int sliceIndex) const;
    bool IsFilling(int sliceIndex) const;
    bool GatePassed() const { return _gatePassedOnceGlobal; }
    bool GateWaiting() const { return IsRunning(_pendingGateGlobal); }

private:
    struct Seen {
        engine::Ref<engine::Collider> collider;
        bool hasSlice = false;
        int slice = 0;
        bool started = false;  // a start attempt was made, at lastStart
        double lastStart = 0;
        bool sprayKnown = false;
        SprayCache spray;
    };

    void EnsureArrays();
    int Clamp(int sliceIndex) const;
    bool IsActor(engine::Collider& c) const;
    bool Spraying(engine::Collider& c);
    bool GateAllows() const;
    void AttemptStart(engine::Collider& c, int slice);
    void StartWithGate(int slice);
    void StartFill(int i, bool silent);
    bool AllFilled() const;
    Seen* Find(const engine::Collider& c);
    Seen& Remember(engine::Collider& c);
    void Forget(const engine::Collider& c);
    engine::Routine Fill(int i, bool silent);
    engine::Routine GateWait(int s0);
    engine::Routine AutoReset();

    engine::Ref<engine::SphereCollider> _trigger;
    std::vector<float> _progress;
    std::vector<engine::RoutineHandle> _running;
    bool _gatePassedOnceGlobal = false;
    engine::RoutineHandle _pendingGateGlobal;
    // The colliders seen since the last reset, in the order they came: their slice, last start
    // attempt and spraying lookup.
    std::vector<Seen> _seen;
    engine::Ref<engine::Component> _gateComp;
    bool _gateMI = false;
};
