// The harvests of the five patch kinds.
#include "core/MissingReference.h"
#include "core/MissionManager.h"
#include "farm/CabageCropPatch.h"
#include "farm/CornCropPatch.h"
#include "farm/StackHandler.h"
#include "farm/TomatoCropPatch.h"
#include "farm/WaterMelonCropPatch.h"
#include "farm/WheatCropPatch.h"
#include "farm/tomatoAnimEvent.h"
#include "farm/watermelonEvent.h"
#include "goals/TaskSystemManager.h"

namespace {

constexpr float kCornTaskReach = 3;  // world units from the player

void UpdateHarvestingMission(ItemType crop) {
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateHarvestingMission(crop, 1);
    else
        MissingReference("MissionManager.instance");
}

void UpdateGrowCropsTask(ItemType crop) {
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateGrowCropsTask(crop, 1);
    else
        MissingReference("TaskSystemManager.instance");
}

}  // namespace

// The mission counts wherever the corn is cut, but the task counts only while the player is closer
// than 3 units: a cut at 2.9 counts for both, one at exactly 3 for the mission alone. Without a
// storage stack nothing is counted or pushed.
void CornCropPatch::GiveItem() {
    if (!storageStack) return;
    UpdateHarvestingMission(ItemType::corn);
    PushHarvestItem();
    if (DistanceToPlayer() < kCornTaskReach) UpdateGrowCropsTask(ItemType::corn);
}

// Unlike corn, the task counts at any distance from the player.
void WheatCropPatch::GiveItem() {
    if (!storageStack) return;
    UpdateHarvestingMission(ItemType::wheat);
    PushHarvestItem();
    UpdateGrowCropsTask(ItemType::wheat);
}

void CabageCropPatch::GiveItem() {
    if (!storageStack) return;
    UpdateHarvestingMission(ItemType::cabage);
    PushHarvestItem();
    UpdateGrowCropsTask(ItemType::cabage);
}

// Only the task is counted here; no item is pushed and no storage stack is needed.
void TomatoCropPatch::GiveItem() {
    UpdateGrowCropsTask(ItemType::tomato);
}

// Replaces the base restore instead of extending it: the plant is asked for its three tomatoes,
// while cropStage and the growth pose are left untouched. An animator object without
// tomatoAnimEvent restores nothing.
void TomatoCropPatch::LoadState(CropStages stage) {
    if (stage != CropStages::growing && stage != CropStages::harvest) return;
    engine::Animator* a = cropAnimator.get();
    tomatoAnimEvent* plant = a ? a->GetComponent<tomatoAnimEvent>() : nullptr;
    if (!plant) return;
    plant->SpawnTomato1();
    plant->SpawnTomato2();
    plant->SpawnTomato3();
}

// One harvest pushes two items but counts as one for both the mission and the task.
void WaterMelonCropPatch::GiveItem() {
    if (!storageStack) return;
    PushHarvestItem();
    PushHarvestItem();
    UpdateHarvestingMission(ItemType::waterMelon);
    UpdateGrowCropsTask(ItemType::waterMelon);
}

void WaterMelonCropPatch::LoadState(CropStages stage) {
    CropPatchBase::LoadState(stage);
    // The base call returns without telling whether it restored anything, so the stage is tested
    // again before the ripe melon's cutting starts.
    if (stage != CropStages::growing && stage != CropStages::harvest) return;
    engine::Animator* a = cropAnimator.get();
    if (watermelonEvent* relay = a ? a->GetComponent<watermelonEvent>() : nullptr)
        if (WaterMelonDestroy* melon = relay->waterMelon.get()) melon->StartCuttingWatermelon();
}
