/*
 * Turns one decision a second into field work or rest. Update runs the base step, keeps the
 * carrying pose and, when Throttle allows, calls Decide, which sends the helper to rest or into
 * HandleFarming. That re-reads the field's stage, picks a patch, shows the matching tool when near
 * and then walks up if still too far. The chosen patch is kept in _crop, which the Activate
 * methods and the closing walk read, so SetTarget has to come before them.
 */
#include "helpers/FarmingSellingHelper.h"

#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/CropsData.h"
#include "farm/ICropInteractable.h"
#include "farm/StackHandler.h"

void FarmingSellingHelper::Start() {
    FarmHelperBase::Start();
    _helperStack = GetComponent<StackHandler>();
    if (engine::NavMeshAgent* agent = NvAgent.get()) agent->updateRotation = true;
    if (CropsData* data = cropScriptable.get()) cropState = data->currentStage;
    CollectCrops();
}

void FarmingSellingHelper::Update() {
    FarmHelperBase::Update();
    if (Carrying()) {
        // Sets the pose only on the first frame of a load. The flag falls once the stack is empty,
        // so the next load sets it again, and poses chosen in between are not overwritten every
        // frame.
        if (!_handsUp) {
            SetActionIndex(0.25f);
            _handsUp = true;
        }
    } else {
        _handsUp = false;
    }
    if (!Throttle(kDecisionInterval)) return;
    Decide();
}

bool FarmingSellingHelper::Carrying() const {
    const StackHandler* own = _helperStack.get();
    return own && own->canPick();
}

ICropInteractable* FarmingSellingHelper::Target() const {
    return CropsData::AsPatch(_crop);
}

void FarmingSellingHelper::SetTarget(ICropInteractable* p) {
    _crop = GetTransform(p);
}

void FarmingSellingHelper::Decide() {
    const bool noRecord = !cropScriptable, noTable = !pickStack;
    if (noRecord) WarnOnce("no field record");
    if (noTable) WarnOnce("no field table");
    // The null checks come first, so the table is read only when there is one. With a limit of 30,
    // 29 items still mean work and 30 mean rest.
    if (noRecord || noTable || pickStack->stackCount >= tableStackLimit) {
        StopFarming();
        GoRest();
        return;
    }
    _isResting = false;
    farming = true;
    // A walk under way is finished before a new patch is chosen, but the table check above still
    // runs, so a table that fills up meanwhile turns the helper back to rest.
    if (!HasPath()) HandleFarming();
}

void FarmingSellingHelper::StopFarming() {
    farming = false;
    HideTools();
}

void FarmingSellingHelper::GoRest() {
    _isResting = true;
    SetActionIndex(0);
    engine::NavMeshAgent* agent = NvAgent.get();
    if (!restPoint) {
        if (agent && agent->hasPath()) agent->ResetPath();
        return;
    }
    const engine::Vector3 rest = restPoint->position();
    // Compares squared distances: 0.1 is about 0.32 units. A path already ending that near is
    // kept, so it is not requested again at each decision.
    if (agent && agent->hasPath() && (agent->destination() - rest).sqrMagnitude() <= kRestPathReachSqr) return;
    GoTo(rest);
}

// Dereferences the record and the table unchecked, so it may be called only after Decide has found
// both.
void FarmingSellingHelper::HandleFarming() {
    CropsData& data = *cropScriptable;
    data.EvaluateProgress();
    cropState = data.currentStage;
    switch (cropState) {
        case CropStages::seeding: {
            if (pickStack->stackCount > 0) {
                farming = false;
                ShowTool(harvestingTool, false);
            }
            ICropInteractable* patch = FirstAt(CropStages::seeding);
            SetTarget(patch);
            if (patch) {
                if (DistanceTo(GetPosition(patch)) < kWorkReach) {
                    ShowTool(seedsTool, true);
                    ShowTool(harvestingTool, false);
                    SetActionIndex(0.5f);
                    Face(GetPosition(patch));
                }
            } else {
                HideTools();
                SetActionIndex(0);
                ICropInteractable* dry = FirstAt(CropStages::watering);
                // The dry patch becomes the target too, so the walk after the switch leads the
                // helper to it.
                SetTarget(dry);
                if (!dry) return;
                if (DistanceTo(GetPosition(dry)) < kWorkReach) ActivateWatering();
            }
            break;
        }
        case CropStages::growing:
            HideTools();
            SetActionIndex(0);
            // Returns instead of breaking, because _crop may still hold a patch from an earlier
            // stage and the walk below would go to it.
            return;
        case CropStages::harvest: {
            // A target that is no longer ripe is done: tool and swing are dropped before the next
            // ripe patch is looked for. If that one is within reach, ActivateHarvesting shows the
            // tool again in the same pass.
            if (ICropInteractable* old = Target(); old && old->CropStage() != CropStages::harvest) {
                _crop = nullptr;
                ShowTool(harvestingTool, false);
                if (isSword || isTargetCropMoving) PlayState("Blend Tree");
            }
            ICropInteractable* patch = FirstAt(CropStages::harvest);
            SetTarget(patch);
            if (!patch) {
                ShowTool(harvestingTool, false);
                if (isSword) PlayState("Blend Tree");
                SetActionIndex(0);
                farming = false;
                break;
            }
            const float d = DistanceTo(GetPosition(patch));
            if (isTargetCropMoving) {
                if (d < kMovingReach)
                    ActivateHarvesting();
                else
                    SetActionIndex(0);
            } else if (d < kWorkReach) {
                ActivateHarvesting();
            } else if (d > kWorkReach) {
                SetActionIndex(0);
            }
            break;
        }
        default:
            break;
    }
    ICropInteractable* patch = Target();
    if (!patch) return;
    const engine::Vector3 at = GetPosition(patch);
    if (DistanceTo(at) <= kApproachReach) return;
    Face(at);
    const engine::Vector3 towards = at - transform().position();
    const float length = towards.magnitude();
    // Backs off from the patch along the line to it: from 5 units away the goal is 4 units ahead,
    // 1 short. That is within kApproachReach, so the next decision does not walk again. A
    // near-zero length would blow up the division, so then the patch itself is the goal.
    GoTo(length > 1e-5f ? at - towards * (kStopShort / length) : at);
}

void FarmingSellingHelper::ActivateHarvesting() {
    ShowTool(harvestingTool, true);
    ShowTool(seedsTool, false);
    SetActionIndex(1);
    if (Target()) Face(GetPosition(Target()));
    if (isTargetCropMoving) SetActionIndex(0.75f);
    if (isSword) PlayState("sword");
}

void FarmingSellingHelper::ActivateWatering() {
    HideTools();
    SetActionIndex(0.75f);
    if (Target()) Face(GetPosition(Target()));
}

void FarmingSellingHelper::HandlePick() {
    SetActionIndex(Carrying() ? 0.25f : 0);
    StackHandler* table = pickStack.get();
    if (table && table->stackCount > 0) {
        HideTools();
        GoTo(table->pickPoint.get());
    } else {
        farming = true;
    }
}

void FarmingSellingHelper::HandleDrop() {
    if (HasPath()) return;
    SetActionIndex(0.25f);
    GoTo(deliveryPoint.get());
    HideTools();
}
