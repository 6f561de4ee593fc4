#pragma once
// The trough filler's job: carries feed of one kind from its crop table to the troughs of that
// feed that have room, nearest the player first; the trough's drop zone unloads it. Feed picked
// up for a trough that filled meanwhile goes to the fallback drop point.
#include "core/CropStages.h"
#include "core/ItemType.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/Helper.h"
#include "helpers/IHelper.h"

class FeedingArea;
class FeedingManager;
class StackHandler;
namespace engine {
class NavMeshAgent;
}

class CropHelper : public IHelper {
  public:
    static constexpr float kLoadDistance = 0.5f;  // world units from pickPoint to load

    engine::Ref<engine::Transform> pickPoint;  // where the crop table is loaded from
    engine::Ref<engine::Transform> dropPoint;  // fallback delivery point
    engine::Ref<engine::NavMeshAgent> nvAgent;
    ItemType cropHelperType = ItemType::corn;
    engine::Ref<FeedingArea> feedingArea;  // the trough chosen last
    engine::Ref<engine::Transform> restPoint;
    engine::Ref<StackHandler> helperStack;
    engine::Ref<StackHandler> pickStack;  // the crop table
    Helper::HelperTask currTask = Helper::HelperTask::free;
    engine::Ref<FeedingManager> feedingManager;

    void onEnter(Helper& baseClass) override;
    void onUpdate() override;
    // Sets off for the table when a trough of the feed has room and the table holds feed,
    // else rests.
    void CheckFeed();
    // Heads for the nearest trough with room, or the drop point when there is none.
    void CheckFeedingArea();
    // The helper crop trigger waits for a farmer that seeds; this job never does.
    CropStages GetCropState() const { return CropStages::seeding; }

  private:
    void Pick();
    void Drop();
    void GoTo(const engine::Ref<engine::Transform>& point);
    bool Carrying() const;

    bool missing_ = false;  // a reference the job cannot work without is absent
};
