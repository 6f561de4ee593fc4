#pragma once
// The hired olive helper. Every 0.2 s it decides: it walks round the raking ring of a ripe olive
// tree slice by slice, raking each slice until it is full (every full slice drops a branch),
// vacuums the olives that fell and empties the vacuum at the olive press's intake. It collects
// fallen olives before it rakes a new tree, and rests when there is nothing to do. The second
// tree in the list belongs to the second olive area: while that area is locked, no tree from
// there on is raked.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/HelperBase.h"

class DatesCollector;
class RadialSliceFiller;
class StackHandler;
class TreeControllerOlives;
class TreeShakerOlives;

class OlivesHelper : public HelperBase {
  public:
    static constexpr float kDecisionInterval = 0.2f;  // seconds of level time
    static constexpr float kRakeReach = 0.45f;         // rakes only this near its slice point
    static constexpr float kRakeInterval = 0.5f;       // seconds of game time between raking calls
    static constexpr float kFaceReach = 0.25f;         // turns to an olive this near
    static constexpr float kSliceReach = 0.9f;         // slice points lie at this share of the radius

    std::vector<engine::Ref<TreeControllerOlives>> trees;  // search order
    engine::Ref<engine::GameObject> rakingTool;
    engine::Ref<engine::GameObject> vacuum;  // the vacuum in the helper's hands
    engine::Ref<DatesCollector> vacuumTool;
    engine::Ref<engine::Transform> dropPoint;
    engine::Ref<StackHandler> _helperStack;
    engine::Ref<TreeControllerOlives> _activeTree;
    engine::Ref<TreeShakerOlives> _currentShaker;
    engine::Ref<RadialSliceFiller> _filler;
    float _rakingCooldown = 0;  // game time before which no raking call is made
    int _currentSliceIndex = 1;
    bool _isCompletingTree = false;

    void Start() override;
    void Update() override;

    void HandlePick();
    void HandleDrop();
    void HandleShake();
    void StartRakingAndFill(int sliceIndex);
    void StopRaking();
    TreeControllerOlives* FindOlivesOnGround();
    TreeControllerOlives* FindOlivesOnTrees();
    void ActivateVacuum(bool active);

    // Where the helper stands to rake slice sliceIndex (1-based) of a ring round the tree at
    // treeAt: slices turn from +z towards +x, as the ring numbers them.
    static engine::Vector3 SlicePoint(engine::Vector3 treeAt, float sliceRotationOffset, int slices, float radius,
                                      int sliceIndex);

  private:
    void Decide();
    void LetTreeGo();
    engine::Vector3 CurrentSlicePoint() const;
    bool loggedNoTool_ = false;
};
