/*
 * Moves feed from a crop field to the troughs, and works the field itself when its table is empty.
 * Decide is the hub: with farming false it chooses between HandleDrop and HandlePick by whether
 * the helper carries anything, and with farming true it runs HandleFarming while some trough has
 * room. HandlePick raises farming, and the field branches lower it once there is something to
 * fetch or nothing to harvest. The handlers use the field record and table unchecked, so they rely
 * on Decide having tested both first.
 */
#include "helpers/FarmingHelper.h"

#include "animals/FeedingArea.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/CropsData.h"
#include "farm/ICropInteractable.h"
#include "farm/StackHandler.h"

namespace {

bool CanTakeMore(const FeedingArea* t) {
    return t && t->GetCropWithFreeSpace();
}

float FillShare(const FeedingArea& t) {
    const size_t slots = t.crops.size();
    // The slot check avoids dividing by zero; a trough with 3 of 12 slots fed gives 0.25.
    return slots == 0 ? 0.0f : static_cast<float>(t.FeedCount()) / static_cast<float>(slots);
}

}  // namespace

void FarmingHelper::Start() {
    FarmHelperBase::Start();
    _helperStack = GetComponent<StackHandler>();
    if (engine::NavMeshAgent* agent = NvAgent.get()) agent->updateRotation = true;
    if (CropsData* data = cropScriptable.get()) cropState = data->currentStage;
    CollectCrops();
}

void FarmingHelper::Update() {
    FarmHelperBase::Update();
    if (!Throttle(kDecisionInterval)) return;
    Decide();
}

bool FarmingHelper::Carrying() const {
    const StackHandler* own = _helperStack.get();
    return own && own->canPick();
}

ICropInteractable* FarmingHelper::Target() const {
    return CropsData::AsPatch(_crop);
}

void FarmingHelper::SetTarget(ICropInteractable* p) {
    // Kept as a component and cast back in Target; a null patch clears the target.
    _crop = GetTransform(p);
}

bool FarmingHelper::AnyTroughInNeed() const {
    for (const auto& t : feedingAreas)
        if (CanTakeMore(t.get())) return true;
    return false;
}

FeedingArea* FarmingHelper::EmptiestTrough() const {
    FeedingArea* best = nullptr;
    float bestShare = 0;
    for (const auto& ref : feedingAreas) {
        FeedingArea* t = ref.get();
        if (!CanTakeMore(t)) continue;
        const float share = FillShare(*t);
        // The share decides, not the count: 3 of 12 (0.25) beats 2 of 4 (0.5). The strict
        // comparison keeps the earlier trough on a tie.
        if (!best || share < bestShare) {
            best = t;
            bestShare = share;
        }
    }
    return best;
}

void FarmingHelper::Decide() {
    // Without its field or its troughs the helper has nothing to do.
    bool ready = true;
    // Does not stop at the first gap, so one pass reports everything that is absent.
    auto need = [&](bool present, const char* what) {
        if (present) return;
        WarnOnce(what);
        ready = false;
    };
    need(cropScriptable != nullptr, "no field record");
    need(static_cast<bool>(pickStack), "no field table");
    need(static_cast<bool>(_helperStack), "no stack of its own");
    need(!feedingAreas.empty(), "no troughs");
    if (!ready) {
        farming = false;
        HideTools();
        GoRestPoint();
        return;
    }
    if (!farming) {
        if (Carrying())
            HandleDrop();
        else
            HandlePick();
        return;
    }
    // More items on the table than there are patches ends field work: with 9 patches, 9 items let
    // it go on and 10 stop it. Having picked something up ends it too, and the next decision
    // delivers.
    if (static_cast<int>(crops.size()) < pickStack->stackCount || Carrying()) {
        farming = false;
        HideTools();
        return;
    }
    // Field steps wait for the current walk to end, so HandleFarming does not redirect the helper
    // halfway.
    if (HasPath()) return;
    if (AnyTroughInNeed()) {
        HandleFarming();
        return;
    }
    GoRestPoint();
    SetActionIndex(Carrying() ? 0.25f : 0);
    HideTools();
}

void FarmingHelper::HandlePick() {
    cropState = CropStages::seeding;
    SetActionIndex(Carrying() ? 0.25f : 0);
    FeedingArea* inNeed = nullptr;
    if (feedingAreas.size() > 1) {
        for (const auto& t : feedingAreas)
            if (CanTakeMore(t.get())) {
                inNeed = t.get();
                break;
            }
    } else if (feedingAreas.size() == 1 && CanTakeMore(feedingAreas[0].get())) {
        inNeed = feedingAreas[0].get();
    }
    // With no trough to fill, nothing is fetched and farming stays false, so the field is not
    // worked either.
    if (!inNeed) {
        GoRestPoint();
        return;
    }
    StackHandler* field = pickStack.get();
    if (field->stackCount <= 0) {
        farming = true;  // the next decision starts on the field
        return;
    }
    HideTools();
    if (!field->pickPoint) WarnOnce("no pick point at the field table");
    GoTo(field->pickPoint.get());  // the table's picker zone loads the helper there
}

void FarmingHelper::HandleDrop() {
    // A walk goes on only while the chosen trough still has room. On the way back to the table
    // _seletedDrop is null, so each decision looks again and a trough that gains room redirects
    // the helper.
    if (HasPath() && CanTakeMore(_seletedDrop.get())) return;
    SetActionIndex(0.25f);
    FeedingArea* trough = EmptiestTrough();
    _seletedDrop = trough;
    if (trough) {
        GoTo(&trough->transform());  // the trough's drop zone takes the feed
    } else {
        // No trough has room: the load goes back to the field's table.
        StackHandler* field = pickStack.get();
        if (!field->dropPoint) WarnOnce("no drop point at the field table");
        GoTo(field->dropPoint.get());
    }
    HideTools();
}

void FarmingHelper::HandleFarming() {
    CropsData& data = *cropScriptable;
    StackHandler& field = *pickStack;
    data.EvaluateProgress();
    cropState = data.currentStage;
    switch (cropState) {
        case CropStages::seeding: {
            if (field.stackCount > 0) {
                // This takes effect at the next decision; the rest of this step still runs with
                // the seeding target.
                farming = false;  // fetch what lies on the table first
                ShowTool(harvestingTool, false);
            }
            ICropInteractable* patch = FirstAt(CropStages::seeding);
            SetTarget(patch);
            if (patch) {
                // Only in reach is the seed tool brought out; further away a leftover harvesting
                // tool is put away before the walk.
                if (DistanceTo(GetPosition(patch)) < kWorkReach) {
                    ShowTool(seedsTool, true);
                    ShowTool(harvestingTool, false);
                    SetActionIndex(0.5f);
                    Face(GetPosition(patch));
                } else if (Shown(harvestingTool)) {
                    ShowTool(harvestingTool, false);
                    SetActionIndex(0);
                }
            } else {
                HideTools();
                SetActionIndex(0);
                // With nothing to seed, a patch at the watering stage becomes the target, and the
                // shared code below walks up to it.
                SetTarget(FirstAt(CropStages::watering));
                if (!_crop) return;
            }
            break;
        }
        case CropStages::growing:
            HideTools();
            SetActionIndex(0);
            return;
        case CropStages::harvest: {
            // The previous target has left the harvest stage, so its tool and sword animation are
            // stopped before the next patch is chosen.
            if (ICropInteractable* old = Target(); old && old->CropStage() != CropStages::harvest) {
                _crop = nullptr;
                ShowTool(harvestingTool, false);
                if (isSword) PlayState("Blend Tree");
            }
            ICropInteractable* patch = FirstAt(CropStages::harvest);
            SetTarget(patch);
            if (!patch) {
                ShowTool(harvestingTool, false);
                if (isSword) PlayState("Blend Tree");
                SetActionIndex(0);
                // Nothing is left to harvest, so the next decision goes back to checking the table
                // and the troughs.
                farming = false;
            } else if (!isTargetCropMoving) {
                const float d = DistanceTo(GetPosition(patch));
                if (d < kWorkReach)
                    ActivateHarvesting();
                else if (d > kWorkReach)
                    SetActionIndex(0);
            }
            break;
        }
        default:
            break;
    }
    // Walk up to the target, stopping a step short of it.
    data.EvaluateProgress();
    ICropInteractable* patch = Target();
    if (!patch) return;
    const engine::Vector3 at = GetPosition(patch);
    // Near enough already: no new destination is set, so the helper stays put and works.
    if (DistanceTo(at) <= kApproachReach) return;
    Face(at);
    const engine::Vector3 from = transform().position();
    const engine::Vector3 towards = at - from;
    const float length = towards.magnitude();
    // Scaling by kStopShort / length moves the goal back along the line: for a stop of 1 and a
    // target 10 away, it lies 9 away. The length check avoids dividing by almost zero.
    GoTo(length > 1e-5f ? at - towards * (kStopShort / length) : at);
}

void FarmingHelper::ActivateHarvesting() {
    ShowTool(harvestingTool, true);
    ShowTool(seedsTool, false);
    SetActionIndex(1);
    if (!isTargetCropMoving && Target()) Face(GetPosition(Target()));
    // The animation state is started only for a helper with isSword; others show the work through
    // the action index alone.
    if (isSword) PlayState("sword");
}

void FarmingHelper::ActivateWatering() {
    HideTools();
    // The pose value lies between the 0.5 used for seeding and the 1 used for harvesting.
    SetActionIndex(0.75f);
    if (Target()) Face(GetPosition(Target()));
}
