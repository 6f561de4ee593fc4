/*
 * Walks one crop cell through its stages with coroutines. Each public step checks the stage and
 * its own routine handle, then starts a routine that changes the stage a frame later; during that
 * frame the stage still looks right, so the handle is what stops a second start. Watering starts
 * the timed ripening by itself, and harvesting returns the cell to seeding while an item goes to
 * the storage table. Soil fades run as separate routines beside these steps.
 */
#include "farm/CropPatch.h"

#include <algorithm>
#include <string>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/MissionManager.h"
#include "core/PoolManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "farm/StackHandler.h"
#include "farm/crop.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"

namespace {

// A null answer means the crop has no achievement, and Harvesting then skips that report; tomato
// is one such case.
const char* AchievementOf(ItemType type) {
    switch (type) {
        case ItemType::wheat:
            return "Harvest Hero";
        case ItemType::cabage:
            return "Leaf Master";
        case ItemType::corn:
            return "Kernel King";
        default:
            return nullptr;
    }
}

void ReportGrowCrops(ItemType type) {
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateGrowCropsTask(type, 1);
    else
        MissingReference("TaskSystemManager.instance");
}

}  // namespace

void CropPatch::Awake() {
    if (!rend) rend = GetComponent<engine::MeshRenderer>();
}

bool CropPatch::Running(const engine::RoutineHandle& h) const {
    return IsRunning(h);
}

void CropPatch::SeedCrops() {
    if (cropStage != CropStages::seeding || Running(seedingCoroutine)) return;
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
    seedingCoroutine = StartRoutine(Seeding());
}

void CropPatch::WaterCrops() {
    if (cropStage != CropStages::watering || Running(wateringCoroutine)) return;
    wateringCoroutine = StartRoutine(Watering());
}

// The mission is reported here and not in Harvesting, because InteractionHarvest shares that
// routine and must not count. The guard comes first, so repeated calls during one cut report once.
void CropPatch::HarvestCrops() {
    if (cropStage != CropStages::harvest || Running(harvestCoroutine)) return;
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateHarvestingMission(cropType, 1);
    else
        MissingReference("MissionManager.instance");
    harvestCoroutine = StartRoutine(Harvesting());
}

void CropPatch::InteractionHarvest() {
    if (cropStage != CropStages::harvest || Running(harvestCoroutine)) return;
    harvestCoroutine = StartRoutine(Harvesting());
}

// Unlike the other steps this applies in whatever stage the cell is, and the stage changes at
// once, not a frame later.
void CropPatch::ResetCrop() {
    cropStage = CropStages::seeding;
    if (crop* c = Crop.get()) c->HarvestCrop(transform().position());
    StartSoilChange(dryIntensity);
    ReportGrowCrops(cropType);
}

// Without a cut crop the cell's own position is the answer, so the harvested item still has a
// place to start from.
engine::Vector3 CropPatch::takeCrop() {
    crop* c = Crop.get();
    engine::GameObject* cut = c ? c->stackCrop.get() : nullptr;
    if (!cut) return transform().position();
    cut->SetActive(false);
    return cut->transform().position();
}

engine::Routine CropPatch::Seeding() {
    co_await engine::NextFrame();
    cropStage = CropStages::watering;
    if (crop* c = Crop.get()) c->seedCrop(cropType == ItemType::wheat);
}

engine::Routine CropPatch::Watering() {
    co_await engine::NextFrame();
    cropStage = CropStages::growing;
    StartSoilChange(waterIntensity);
    if (crop* c = Crop.get()) c->WaterCrop();
    // No handle is kept for this routine; the growing and ready stages keep seeding, watering and
    // harvesting out until it ends.
    StartRoutine(Readying());
}

// The stage is read once at the start. From growing both waits run, 0.25 + 0.25 = 0.5 s until
// harvest; from another stage only the second wait runs.
engine::Routine CropPatch::Readying() {
    if (cropStage == CropStages::growing) {
        co_await engine::WaitSeconds(kReadyDelay);
        cropStage = CropStages::ready;
        if (crop* c = Crop.get()) c->GrowCrop();
    }
    co_await engine::WaitSeconds(kReadyDelay);
    cropStage = CropStages::harvest;
    if (crop* c = Crop.get()) c->ReadyCrop();
}

engine::Routine CropPatch::Harvesting() {
    co_await engine::NextFrame();
    cropStage = CropStages::seeding;
    StartSoilChange(dryIntensity);
    if (engine::ParticleEffect* fx = cropCutEffect.get()) fx->Play();
    if (crop* c = Crop.get()) c->HarvestCrop(transform().position());
    ReportGrowCrops(cropType);

    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    gameItem* item = pool ? pool->getItem(cropType) : nullptr;
    StackHandler* table = StorageStack.get();
    if (item && table) {
        // takeCrop hides the cut crop, so it is called only once both the item and the table are
        // known to exist. Otherwise the cut crop stays as it is.
        item->transform().set_position(takeCrop());
        table->pushObj(item, 0, false, false, false);
    } else {
        engine::Debug::LogError("CropPatch: no item or no table for the harvest of " + gameObject().name);
    }
    if (const char* title = AchievementOf(cropType)) {
        if (AchievementManager* a = AchievementManager::Get())
            a->ProgressAchievement(title, 1, 0);
        else
            MissingReference("AchievementManager.instance");
    }
}

void CropPatch::StartSoilChange(float end) {
    StartRoutine(SoilChange(end));
}

// Fades from the soil's present value, so a fade begins without a jump even when the soil is
// between wet and dry. From 1 to 0, a timer of 0.5 gives 1 + (0 - 1) * 0.5 = 0.5.
engine::Routine CropPatch::SoilChange(float end) {
    if (!rend) rend = GetComponent<engine::MeshRenderer>();
    engine::MeshRenderer* r = rend.get();
    if (!r) co_return;
    const float start = r->material().GetFloat(Intesity);
    float timer = 0;
    while (timer < 1) {
        // The renderer is fetched again after every wait, since it can be destroyed between
        // frames.
        if ((r = rend.get()))
            r->material().SetFloat(Intesity, start + (end - start) * std::clamp(timer, 0.0f, 1.0f));
        // Doubling the frame time brings the timer to 1 after half a second.
        timer += 2 * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop's last write falls short of the target, because the timer passes 1 only afterwards;
    // this sets the exact end value.
    if ((r = rend.get())) r->material().SetFloat(Intesity, end);
}
