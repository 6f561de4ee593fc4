#pragma once
// The bridge between a raking ring and its olive tree, on the ring's object. It is the ring's
// gate (raking may begin only while the tree is ripe and no olive lies under it), puts the player
// into the raking pose, plays the tree's state for the slice being raked ("1", "2", ...), and drops
// one branch for every full slice. The olive helper rakes through the same bridge.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

class TreeControllerOlives;

class TreeShakerOlives : public engine::Component {
public:
    engine::Ref<engine::Animator> treeAnimator;
    engine::Ref<TreeControllerOlives> treeController;
    bool _looping = false;          // a slice state plays
    int _currentNumericState = -1;  // the slice whose state plays; -1: none
    std::string idleStateName = "idle";
    bool suppressPlayerAnim = false;  // set by the olive helper while it rakes

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The ring began to fill a slice (1-based) for the player.
    void OnFillStarted(int sliceIndex);
    // A slice is full: one branch drops.
    void OnFilled();
    // The ring's gate: the tree is ripe and nothing lies under it.
    bool CanStartFilling() const;
    // The helper's OnFillStarted, without the player's pose.
    void OnFillStartedHelper(int sliceIndex);
    void StopShake();
    // Ends the player's raking pose.
    void OnExit();
    void OliveRakingStarted() {}
    void OliveRakingEnded();

private:
    void PlaySlice(int sliceIndex);
    void StartPose();
};
