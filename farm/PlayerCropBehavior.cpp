/*
 * Keeps the player's tool in step with the crop being worked. Enter picks the record and
 * subscribes to its stage changes, Update re-evaluates it once per tick, and Exit undoes both. All
 * of these end in SetTool, which sets the shown tool, the animation trigger and the player's
 * inCrop flag together; for the sickle it first searches for ripe patches through
 * DetectHarvestables.
 */
#include "farm/PlayerCropBehavior.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "farm/PlayerController.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"

PlayerController* PlayerCropBehavior::Player() const {
    return interactor_ ? interactor_->Player() : nullptr;
}

void PlayerCropBehavior::Trigger(const char* name) const {
    if (PlayerController* p = Player()) p->SetAnimation(name);
}

void PlayerCropBehavior::SetInCrop(bool on) const {
    if (PlayerController* p = Player()) p->inCrop = on;
}

void PlayerCropBehavior::SafeSetActive(const engine::Ref<engine::GameObject>& obj, bool state) {
    if (engine::GameObject* g = obj.get(); g && g->activeSelf() != state) g->SetActive(state);
}

// Harmless when not subscribed, so Enter and Exit can both call it freely.
void PlayerCropBehavior::Unsubscribe() {
    if (subscribed && subscribedTo_) subscribedTo_->StageChanged.Remove(token_);
    subscribedTo_.reset();
    token_ = 0;
    subscribed = false;
}

// May be called again while active: the same record keeps its single subscription.
void PlayerCropBehavior::Enter() {
    cropData = RecordForEnter();
    // A behaviour that follows another record (the other corn field) leaves it first.
    if (subscribed && subscribedTo_ != cropData) Unsubscribe();
    if (cropData && !subscribed) {
        // The handler captures this object, so Exit has to run before the behaviour goes away.
        token_ = cropData->StageChanged.Add(interactor_,
                                            [this](CropStages p, CropStages n) { OnStageChanged(p, n); });
        subscribedTo_ = cropData;
        subscribed = true;
    }
    ApplyTool();
}

void PlayerCropBehavior::Exit() {
    // Comes first, so that a stage change can no longer bring the tool back after it is put away.
    Unsubscribe();
    SetInCrop(false);
    SetTool(FarmingTool::None);
}

// Does one pass and then waits; it has no loop, so the caller must start it again for the next
// tick.
engine::Routine PlayerCropBehavior::Update() {
    PlayerController* player = Player();
    if (playerHerdControl* herd = player ? player->herdController.get() : nullptr;
        herd && !herd->herds.empty())
        herd->detachCamel();
    if (player && player->CanFarm()) {
        // Evaluating first lets the tool reflect this tick's progress; otherwise the tool is
        // chosen from the state before it.
        if (EvaluateFirst()) {
            if (cropData) cropData->EvaluateProgress();
            ApplyTool();
        } else {
            ApplyTool();
            if (cropData) cropData->EvaluateProgress();
        }
    } else {
        SetTool(FarmingTool::None);
    }
    co_await engine::WaitSeconds(tickDelay);
}

void PlayerCropBehavior::ApplyTool() {
    SetTool(cropData ? cropData->GetToolForPlayer() : FarmingTool::None);
}

void PlayerCropBehavior::OnStageChanged(CropStages, CropStages) {
    ApplyTool();
}

void PlayerCropBehavior::SetTool(FarmingTool tool) {
    SafeSetActive(seedSack, tool == FarmingTool::Seed);
    // Cleared for every tool; only seeding, or a sickle that finds a patch, sets it again.
    SetInCrop(false);
    BeforeTrigger(tool);
    switch (tool) {
        case FarmingTool::Seed:
            SetInCrop(true);
            Trigger("Seeding");
            break;
        case FarmingTool::Sickle:
            if (HarvestTool() || RadiusShown() > 0) DetectHarvestables(HarvestCenter(), HarvestTool());
            break;
        case FarmingTool::Water:
        case FarmingTool::None:
            Trigger("EndMasking");
            break;
    }
}

void PlayerCropBehavior::DetectHarvestables(engine::Vector3 center,
                                            const engine::Ref<engine::GameObject>& tool) {
    const int layer = engine::LayerMask::NameToLayer("MainCropCollider");
    // An unknown layer is negative and cannot be used as a shift count for the mask.
    if (layer < 0) return;
    engine::GameObject* t = tool.get();
    const bool shown = t && t->activeSelf();
    // The search radius depends on whether the tool is already out.
    const float radius = shown ? RadiusShown() : RadiusHidden();
    // Room for 64 colliders; the loop below stops at the first match.
    std::array<engine::Collider*, 64> hits{};
    const int n = engine::Physics::current().OverlapSphere(center, radius, hits, 1 << layer, true);
    bool found = false;
    for (int i = 0; i < n && !found; ++i) {
        engine::GameObject& obj = hits[static_cast<size_t>(i)]->gameObject();
        found = obj.activeInHierarchy() && IsPatchOfKind(obj);
    }
    SetInCrop(found);
    Trigger(found ? HarvestTrigger() : "EndMasking");
    if (t && found != shown) t->SetActive(found);
}
