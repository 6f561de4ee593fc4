// The harvests of the five patch kinds.
#include "core/NotBuiltYet.h"
#include "farm/CabageCropPatch.h"
#include "farm/CornCropPatch.h"
#include "farm/CropLinks.h"
#include "farm/StackHandler.h"
#include "farm/TomatoCropPatch.h"
#include "farm/WaterMelonCropPatch.h"
#include "farm/WheatCropPatch.h"
#include "farm/tomatoAnimEvent.h"
#include "farm/watermelonEvent.h"

namespace {

constexpr float kCornTaskReach = 3;  // world units from the player

}  // namespace

void CornCropPatch::GiveItem() {
    if (!storageStack) return;
    CropLinks::UpdateHarvestingMission(ItemType::corn, 1);
    PushHarvestItem();
    if (DistanceToPlayer() < kCornTaskReach) CropLinks::UpdateGrowCropsTask(ItemType::corn, 1);
}

void WheatCropPatch::GiveItem() {
    if (!storageStack) return;
    CropLinks::UpdateHarvestingMission(ItemType::wheat, 1);
    PushHarvestItem();
    CropLinks::UpdateGrowCropsTask(ItemType::wheat, 1);
}

void CabageCropPatch::GiveItem() {
    if (!storageStack) return;
    CropLinks::UpdateHarvestingMission(ItemType::cabage, 1);
    PushHarvestItem();
    CropLinks::UpdateGrowCropsTask(ItemType::cabage, 1);
}

void TomatoCropPatch::GiveItem() {
    CropLinks::UpdateGrowCropsTask(ItemType::tomato, 1);
}

void TomatoCropPatch::LoadState(CropStages stage) {
    if (stage != CropStages::growing && stage != CropStages::harvest) return;
    engine::Animator* a = cropAnimator.get();
    tomatoAnimEvent* plant = a ? a->GetComponent<tomatoAnimEvent>() : nullptr;
    if (!plant) return;
    plant->SpawnTomato1();
    plant->SpawnTomato2();
    plant->SpawnTomato3();
}

void WaterMelonCropPatch::GiveItem() {
    if (!storageStack) return;
    PushHarvestItem();
    PushHarvestItem();
    CropLinks::UpdateHarvestingMission(ItemType::waterMelon, 1);
    CropLinks::UpdateGrowCropsTask(ItemType::waterMelon, 1);
}

void WaterMelonCropPatch::LoadState(CropStages stage) {
    CropPatchBase::LoadState(stage);
    if (stage != CropStages::growing && stage != CropStages::harvest) return;
    engine::Animator* a = cropAnimator.get();
    if (watermelonEvent* relay = a ? a->GetComponent<watermelonEvent>() : nullptr)
        if (WaterMelonDestroy* melon = relay->waterMelon.get()) melon->StartCuttingWatermelon();
}

void tomatoAnimEvent::SpawnTomato1() {
    NotBuiltYet("tomatoAnimEvent.SpawnTomato1");
}
void tomatoAnimEvent::SpawnTomato2() {
    NotBuiltYet("tomatoAnimEvent.SpawnTomato2");
}
void tomatoAnimEvent::SpawnTomato3() {
    NotBuiltYet("tomatoAnimEvent.SpawnTomato3");
}
