// The player's and the crop helper's crop triggers.
#include "farm/CropsDetection.h"

#include "core/CropStages.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "farm/CropsDetectionHelper.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "helpers/CropHelper.h"
#include "helpers/Helper.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using HudState = GameWindow::playerStateForCrops;

// One trigger shape: the owner's tag plus the centre and size along x and z. The vertical values
// are the same for every shape and are kept outside the rows.
struct Box {
    const char* tag;
    float cx, cz, sx, sz;
};
constexpr float kCentreY = 0.131655f, kSizeY = 0.73669f;
// The row is the tool state given to CropDetectionColliderSize: 0 idle, 1 seeding, 2 watering, 3
// harvesting, 4 picking up. These numbers are separate from the CropStages values. Only row 3
// carries the CropDetectionCollider tag.
constexpr Box kPlayerBoxes[] = {{"Untagged", 0.07582062f, 0.3734634f, 0.4697297f, 0.2298794f},
                                {"Untagged", 0.2476421f, 1.181216f, 2.054688f, 1.845382f},
                                {"Untagged", 0.3465649f, 1.197567f, 1.441263f, 1.878087f},
                                {"CropDetectionCollider", 0.1181105f, 0.5385911f, 0.9715399f, 0.5601382f},
                                {"Untagged", 0.07582048f, 0.5180848f, 0.4697297f, 0.5191207f}};
// Uses the same row order as the player's table. Rows 1, 2 and 4 are equal to the player's; the
// idle and harvesting boxes are larger, for example 1.45 wide instead of 0.97 when harvesting.
constexpr Box kHelperBoxes[] = {{"Untagged", 0.07582048f, 0.6002313f, 0.4697297f, 0.6834147f},
                                {"Untagged", 0.2476421f, 1.181216f, 2.054688f, 1.845382f},
                                {"Untagged", 0.3465649f, 1.197567f, 1.441263f, 1.878087f},
                                {"CropDetectionCollider", 0.08893919f, 0.6385971f, 1.445612f, 0.7601463f},
                                {"Untagged", 0.07582048f, 0.5180848f, 0.4697297f, 0.5191207f}};

// A state outside the table changes nothing. The tag is set even when there is no collider, so the
// owner's tag follows the state in either case. State 3 gives the harvesting tag and box together.
void ApplyBox(const Box (&table)[5], int state, engine::GameObject& owner, engine::BoxCollider* box) {
    if (state < 0 || state > 4) return;
    const Box& b = table[state];
    owner.tag = b.tag;
    if (!box) return;
    box->center = {b.cx, kCentreY, b.cz};
    box->size = {b.sx, kSizeY, b.sz};
}

GameWindow* Hud() {
    auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get();
    GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr;
    if (!hud) MissingReference("UIManager.GameWindow");
    return hud;
}

PlayerController* Player() {
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    if (!player) MissingReference("GameManager.playerController");
    return player;
}

// A missing hub or stack counts as empty hands, so it does not keep the player from getting a
// tool.
bool PlayerCarries() {
    GameManager* hub = GameManager::instance.get();
    StackHandler* stack = hub ? hub->playerStackController.get() : nullptr;
    return stack && stack->stackCount > 0;
}

void SetInCrop(bool on) {
    if (PlayerController* p = Player()) p->inCrop = on;
}

// Only these three areas take part; colliders with other tags are ignored by both triggers.
bool IsCropArea(const std::string& tag) {
    return tag == "CornCollider" || tag == "CabageCollider" || tag == "WheatCollider";
}

bool IsState(int s, CropStages stage) {
    return s == static_cast<int>(stage);
}

}  // namespace

// Answers false for a foreign tag, a missing save or a value out of range. The state may already
// have been written in the last case, so callers must use it only after a true answer.
bool CropsDetection::SavedCropState(const std::string& tag, int& state) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Tested before the missing save is reported, so contact with unrelated colliders does not
    // raise that report.
    if (!IsCropArea(tag)) return false;
    const bool corn = tag == "CornCollider", cabbage = tag == "CabageCollider";
    if (!save) {
        MissingReference("GameSavedDataManager");
        return false;
    }
    state = corn ? save->cornCropState() : cabbage ? save->cabageCropState() : save->wheatCropState();
    // Only the five tool states have a rule.
    return state >= 0 && state <= static_cast<int>(CropStages::harvest);
}

// --- the player's trigger ---

void CropsDetection::Start() {
    CropDetectionColliderSize(0);
}

void CropsDetection::CropDetectionColliderSize(int state) {
    ApplyBox(kPlayerBoxes, state, gameObject(), cropDetectionCollider.get());
}

// Chooses the tool for the saved crop state on entering. A player who is carrying something gets
// no tool, and inCrop is not set. A growing crop sets inCrop but shows no tool and leaves the box
// as it was.
void CropsDetection::OnTriggerEnter(engine::Collider& other) {
    int s = 0;
    if (!SavedCropState(other.gameObject().tag, s) || PlayerCarries()) return;
    GameWindow* hud = Hud();
    if (!hud) return;
    SetInCrop(true);
    if (IsState(s, CropStages::seeding)) {
        hud->SeedBtnClick();
        CropDetectionColliderSize(1);
    } else if (IsState(s, CropStages::watering)) {
        hud->WaterBtnClick();
        CropDetectionColliderSize(2);
    } else if (IsState(s, CropStages::ready)) {
        hud->HarvestBtnClick();
        CropDetectionColliderSize(3);
    } else if (IsState(s, CropStages::harvest)) {
        hud->PickBtnClick();
        CropDetectionColliderSize(4);
    } else {
        hud->NoneStatus();
    }
}

// Keeps the tool right while the player stands in the area, where the crop can change stage or the
// carried stack can become empty without a new enter event. The HUD status is compared first, so a
// tool already shown is not selected again on each call.
void CropsDetection::OnTriggerStay(engine::Collider& other) {
    int s = 0;
    if (!SavedCropState(other.gameObject().tag, s) || PlayerCarries()) return;
    GameWindow* hud = Hud();
    if (!hud) return;
    const HudState now = hud->playerCropStatus;
    if (IsState(s, CropStages::seeding)) {
        if (now == HudState::seeding) return;
        GameSavedDataManager* save = GameSavedDataManager::Get();
        // Until the tutorial is completed, standing in a field does not bring out the seeds; only
        // OnTriggerEnter does. The crop flag is cleared as well.
        if (!save || save->tutorialCompleted() != 1) {
            SetInCrop(false);
            return;
        }
        if (now == HudState::none) SetInCrop(true);
        hud->SeedBtnClick();
        CropDetectionColliderSize(1);
        return;
    }
    SetInCrop(true);
    if (IsState(s, CropStages::watering)) {
        if (now == HudState::watering) return;
        hud->WaterBtnClick();
        CropDetectionColliderSize(2);
    } else if (IsState(s, CropStages::ready)) {
        if (now == HudState::harvesting) return;
        hud->HarvestBtnClick();
        CropDetectionColliderSize(3);
    } else if (IsState(s, CropStages::growing)) {
        // A growing crop needs no tool; the trigger box keeps its last shape until the next stage
        // or the exit.
        hud->NoneStatus();
    } else if (now != HudState::pickup) {
        // Seeding, watering, ready and growing are handled above, so the crop is at harvest here
        // and its pieces can be picked up.
        hud->PickBtnClick();
        CropDetectionColliderSize(4);
    }
}

// Depends on the tag alone, not on the saved state or the carried stack, so leaving clears the
// flag and restores the idle box even for a player who filled the stack inside. The box is reset
// without a HUD too.
void CropsDetection::OnTriggerExit(engine::Collider& other) {
    if (!IsCropArea(other.gameObject().tag)) return;
    SetInCrop(false);
    if (GameWindow* hud = Hud()) hud->NoneStatus();
    CropDetectionColliderSize(0);
}

// --- the crop helper's trigger ---

void CropsDetectionHelper::Start() {
    CropDetectionColliderSize(0);
}

void CropsDetectionHelper::CropDetectionColliderSize(int state) {
    ApplyBox(kHelperBoxes, state, gameObject(), cropDetectionCollider.get());
}

// True only for a helper on the seeding task with nothing on its stack. That one task covers
// watering and harvesting as well, since all the tools below depend on this answer. No stack among
// the parents counts as empty.
bool CropsDetectionHelper::Working() const {
    Helper* helper = cropHelper.get();
    if (!helper) {
        MissingReference("CropsDetectionHelper.cropHelper");
        return false;
    }
    const CropHelper* job = helper->Job<CropHelper>();
    if (!job || job->currTask != Helper::HelperTask::seeding) return false;
    const StackHandler* stack = GetComponentInParent<StackHandler>();
    return !stack || stack->stackCount == 0;
}

// Sets the animation value and the three tools together, so changing tools also puts the previous
// one away. Tools that are not set are skipped, and SetActive is called only on a real change,
// which keeps repeated calls from the stay event cheap.
void CropsDetectionHelper::Tools(float pose, bool seed, bool water, bool harvest) {
    Helper* helper = cropHelper.get();
    if (!helper) return;
    helper->SetAnimationVal(pose);
    auto show = [](const engine::Ref<engine::GameObject>& tool, bool on) {
        if (engine::GameObject* g = tool.get(); g && g->activeSelf() != on) g->SetActive(on);
    };
    show(helper->seedsTool, seed);
    show(helper->waterTool, water);
    show(helper->harvestingTool, harvest);
}

void CropsDetectionHelper::SeedClick() {
    Tools(0.5f, true, false, false);
}
void CropsDetectionHelper::WaterClick() {
    Tools(0.75f, false, true, false);
}
void CropsDetectionHelper::HarvestClick() {
    Tools(1, false, false, true);
}
void CropsDetectionHelper::NoneClick() {
    Tools(0, false, false, false);
}
// Gives the same pose and empty hands as NoneClick; picking up differs only in the trigger box
// that the caller selects.
void CropsDetectionHelper::PickClick() {
    Tools(0, false, false, false);
}

// Follows the player's choice of tools, but through the helper's own tool objects instead of the
// HUD. At harvest the hands are empty and row 4 gives the pick-up box.
void CropsDetectionHelper::OnTriggerEnter(engine::Collider& other) {
    int s = 0;
    if (!CropsDetection::SavedCropState(other.gameObject().tag, s) || !Working()) return;
    if (IsState(s, CropStages::seeding)) {
        SeedClick();
        CropDetectionColliderSize(1);
    } else if (IsState(s, CropStages::watering)) {
        WaterClick();
        CropDetectionColliderSize(2);
    } else if (IsState(s, CropStages::ready)) {
        HarvestClick();
        CropDetectionColliderSize(3);
    } else if (IsState(s, CropStages::harvest)) {
        NoneClick();
        CropDetectionColliderSize(4);
    } else {
        NoneClick();
    }
}

void CropsDetectionHelper::OnTriggerStay(engine::Collider& other) {
    int s = 0;
    if (!CropsDetection::SavedCropState(other.gameObject().tag, s) || !Working()) return;
    // Working answered true, which requires a helper, so this pointer is not null.
    Helper* helper = cropHelper.get();
    auto active = [](const engine::Ref<engine::GameObject>& tool) {
        const engine::GameObject* g = tool.get();
        return g && g->activeSelf();
    };
    if (IsState(s, CropStages::seeding)) {
        // The visible tool object plays the part that the HUD status plays for the player: when it
        // is already out, pose and box are left alone.
        if (active(helper->seedsTool)) return;
        SeedClick();
        CropDetectionColliderSize(1);
    } else if (IsState(s, CropStages::watering)) {
        if (active(helper->waterTool)) return;
        WaterClick();
        CropDetectionColliderSize(2);
    } else if (IsState(s, CropStages::ready)) {
        if (active(helper->harvestingTool)) return;
        HarvestClick();
        CropDetectionColliderSize(3);
    } else if (IsState(s, CropStages::growing)) {
        NoneClick();
    } else {
        // Only harvest is left at this point. There is no tool to test for, so this repeats on
        // each call with the same result.
        PickClick();
        CropDetectionColliderSize(4);
    }
}

// Unlike the player's exit, this also asks whether the helper is still working; otherwise its
// pose, tools and box are left unchanged.
void CropsDetectionHelper::OnTriggerExit(engine::Collider& other) {
    if (!IsCropArea(other.gameObject().tag) || !Working()) return;
    NoneClick();
    CropDetectionColliderSize(0);
}
