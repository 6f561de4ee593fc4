#pragma once
// The hired field helper that feeds troughs. Once a second it decides: while one of its troughs
// can take more feed it seeds its field, waits out the growth, cuts the ripe patches, fetches the
// harvest from the field's table and carries each load to the trough emptiest in proportion;
// with every trough full it rests. It never seeds or cuts by itself: it shows the seeds tool or
// the harvesting tool at a patch and the tools' own contacts do the work.
#include <vector>

#include "engine/Object.h"
#include "helpers/FarmHelperBase.h"

class FeedingArea;
class ICropInteractable;
class StackHandler;

class FarmingHelper : public FarmHelperBase {
  public:
    static constexpr float kDecisionInterval = 1;  // seconds of level time
    static constexpr float kWorkReach = 1.5f;      // shows a tool at a patch this near
    static constexpr float kApproachReach = 1.1f;  // walks up to a patch farther than this
    static constexpr float kStopShort = 1;         // stops this far before the patch

    std::vector<engine::Ref<FeedingArea>> feedingAreas;  // the troughs it serves
    bool isTargetCropMoving = false;  // the target moves: no turning to it when cutting
    bool isSword = true;              // cuts with the "sword" swing
    engine::Ref<engine::Component> _crop;  // the target patch
    engine::Ref<FeedingArea> _seletedDrop;  // the trough of the current load
    engine::Ref<StackHandler> _helperStack;

    void Start() override;
    void Update() override;

    void HandleFarming();
    void HandleDrop();
    void HandlePick();
    void ActivateHarvesting();
    void ActivateWatering();

    // Whether at least one trough can take more feed.
    bool AnyTroughInNeed() const;
    // The trough for a load: of those that can take more, the lowest share of filled slots; on a
    // tie the one listed first. nullptr when none can.
    FeedingArea* EmptiestTrough() const;

  private:
    void Decide();
    bool Carrying() const;
    ICropInteractable* Target() const;
    void SetTarget(ICropInteractable* p);
};
