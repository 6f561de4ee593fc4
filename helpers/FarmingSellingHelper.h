#pragma once
// The hired field helper whose harvest stays on the field's table for the sales helpers. Once a
// second it decides: while the table holds fewer than tableStackLimit items it seeds the field,
// stands at patches waiting for water, and cuts the ripe ones (the tools' own contacts seed and
// cut); with the table that full it rests. It never carries.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/FarmHelperBase.h"

class ICropInteractable;
class StackHandler;

class FarmingSellingHelper : public FarmHelperBase {
  public:
    static constexpr float kDecisionInterval = 1;      // seconds of level time
    static constexpr float kWorkReach = 1.5f;          // shows a tool at a patch this near
    static constexpr float kMovingReach = 4;           // reach for a moving target
    static constexpr float kApproachReach = 1.1f;      // walks up to a patch farther than this
    static constexpr float kStopShort = 1;             // stops this far before the patch
    static constexpr float kRestPathReachSqr = 0.1f;   // a path ending this near the rest point stands

    engine::Ref<engine::Transform> deliveryPoint;
    bool isTargetCropMoving = false;
    bool isSword = true;
    int tableStackLimit = 30;
    bool _isResting = false;
    engine::Ref<engine::Component> _crop;
    engine::Ref<StackHandler> _helperStack;
    bool _handsUp = false;  // the carrying pose is set

    void Start() override;
    void Update() override;

    void HandleFarming();
    void HandleDrop();
    void HandlePick();
    void ActivateHarvesting();
    void ActivateWatering();
    void StopFarming();
    void GoRest();

  private:
    void Decide();
    bool Carrying() const;
    ICropInteractable* Target() const;
    void SetTarget(ICropInteractable* p);
};
