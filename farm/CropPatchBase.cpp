/*
 * Drives one planting spot through its stages and saves the field record as they change. Seeding
 * and growing start an animation and set isAnimating; Update waits for the end, clears the flag
 * and turns a growing spot ripe. While the flag is set, further seeding, watering and ordinary
 * harvesting are ignored. Harvesting hands over to the subclass's GiveItem, and loading a saved
 * stage goes straight to a ripe plant.
 */
#include "farm/CropPatchBase.h"

#include <limits>

#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "engine/Debug.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

// A 2 s animation with a grow time of 10 s plays at speed 0.2. Without a tuning record the grow
// time counts as 0; the speed is then left alone, which also avoids dividing by zero.
void CropPatchBase::Start() {
    AnimalDetailsManager* tuning = AnimalDetailsManager::instance.get();
    const float growTime = tuning ? GrowTime(tuning->detailsAboutAnimals) : 0;
    instantGrowth_ = growTime <= 0;
    if (engine::Animator* a = cropAnimator.get(); a && !instantGrowth_)
        a->speed = GrowthAnimationLength() / growTime;
}

void CropPatchBase::ShowModel(bool on) {
    if (engine::GameObject* m = cropModel.get(); m && m->activeSelf() != on) m->SetActive(on);
}

// A normalized time of 1 means the state has played through once. Without an animator the answer
// is true, so a spot with no animation still moves on at the next Update.
bool CropPatchBase::IsAnimationComplete() const {
    const engine::Animator* a = cropAnimator.get();
    if (!a) return true;
    return a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1 && !a->IsInTransition(0);
}

// The zero-length updates apply the rebind and the new pose immediately without advancing the
// animation.
void CropPatchBase::SnapToState(const std::string& stateName, float normalizedTime) {
    ShowModel(true);
    engine::Animator* a = cropAnimator.get();
    if (!a) return;
    a->Rebind();
    a->Update(0);
    a->Play(stateName, 0, normalizedTime);
    a->Update(0);
}

void CropPatchBase::SaveState() const {
    if (ScriptableData) ScriptableData->SavePatchesData();
}

void CropPatchBase::PlaySeeding() {
    if (cropStage != CropStages::seeding || isAnimating) return;
    SnapToState(AnimSeeding, 0);
    // The stage moves on while the seeding animation still plays; water that arrives before it
    // ends is refused through isAnimating.
    cropStage = CropStages::watering;
    ShowModel(true);
    if (engine::Animator* a = cropAnimator.get()) a->Play(AnimSeeding, 0, 0);
    isAnimating = true;
    OnSeeded();
    SaveState();
}

// Only the stage changes here. isAnimating stays false, so Update cannot ripen the spot until Grow
// starts the growth animation.
void CropPatchBase::PlayWatering() {
    if (cropStage != CropStages::watering || isAnimating) return;
    cropStage = CropStages::growing;
    OnWatered();
    SaveState();
}

void CropPatchBase::PlayGrowing() {
    cropStage = CropStages::growing;
    // Without a grow time the growth is over at once.
    if (engine::Animator* a = cropAnimator.get()) a->Play(AnimGrowing, 0, instantGrowth_ ? 1.0f : 0.0f);
    isAnimating = true;
    SaveState();
}

void CropPatchBase::Update() {
    if (!isAnimating || !IsAnimationComplete()) return;
    isAnimating = false;
    // The end of the seeding animation also arrives here, but the stage is then watering and stays
    // so.
    if (cropStage == CropStages::growing) cropStage = CropStages::harvest;
    SaveState();
}

void CropPatchBase::PerformHarvest() {
    // With dontHarvest set, neither the stage nor a running animation holds the harvest back.
    if (!dontHarvest && (cropStage != CropStages::harvest || isAnimating)) return;
    cropStage = CropStages::seeding;
    if (engine::AudioSource* s = harvestAudioSource.get()) s->Play();
    if (engine::ParticleEffect* e = cropCutEffect.get()) e->Play();
    GiveItem();
    ShowModel(false);
    isAnimating = false;
    OnHarvested();
    SaveState();
}

// A plant saved while growing comes back ripe, as growth progress is not stored. Other saved
// stages are ignored: a spot saved as watering keeps its initial seeding stage.
void CropPatchBase::LoadState(CropStages stage) {
    if (stage != CropStages::growing && stage != CropStages::harvest) return;
    cropStage = CropStages::harvest;
    ShowModel(true);
    SnapToState(AnimGrowing, 1);
}

bool CropPatchBase::PushHarvestItem() {
    StackHandler* stack = storageStack.get();
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    gameItem* item = pool ? pool->getItem(HarvestItem()) : nullptr;
    if (!stack || !item) {
        engine::Debug::LogError("CropPatch: no pooled item for the harvest of " + gameObject().name);
        return false;
    }
    item->transform().set_position(transform().position());
    stack->pushObj(item, 0, false, false, false);
    return true;
}

float CropPatchBase::DistanceToPlayer() const {
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    // Infinity makes every "closer than" test fail when there is no player.
    if (!player) return std::numeric_limits<float>::infinity();
    return (player->transform().position() - transform().position()).magnitude();
}
