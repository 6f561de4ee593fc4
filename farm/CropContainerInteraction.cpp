/*
 * Physics trigger callbacks drive the whole cycle. OnTriggerStay is a chain of gates and, once
 * they all pass, runs the one step method that matches stage; that method first brings out its
 * tool and acts on the cells in a later step. The steps also write the helper's cropState, which
 * OnTriggerEnter reads, so player and helper can take over from each other. FinishTest ends the
 * cycle by setting interactive, and OnTriggerExit clears it.
 */
#include "farm/CropContainerInteraction.h"

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/World.h"
#include "farm/CropPatch.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/crop.h"
#include "farm/playerHerdControl.h"
#include "helpers/FarmHelperBase.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

bool Shown(const engine::Ref<engine::GameObject>& go) {
    const engine::GameObject* g = go.get();
    return g && g->activeSelf();
}

PlayerController* Player() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->playerController.get() : nullptr;
}

}  // namespace

// Logs on each call while the field has no helper. The step methods read farmer directly, since
// OnTriggerStay has already turned back a field without one.
FarmHelperBase* CropContainerInteraction::Farmer() const {
    FarmHelperBase* f = farmer.get();
    if (!f) MissingReference("CropContainerInteraction.farmer of " + gameObject().name);
    return f;
}

size_t CropContainerInteraction::CellsAt(CropStages s) const {
    size_t n = 0;
    for (const auto& c : crops)
        if (const CropPatch* cell = c.get(); cell && cell->cropStage == s) ++n;
    return n;
}

// Compares by the order of CropStages, so reordering that enum changes when a cycle counts as
// finished.
bool CropContainerInteraction::AnyGrowingOrLater() const {
    for (const auto& c : crops)
        if (const CropPatch* cell = c.get(); cell && cell->cropStage >= CropStages::growing) return true;
    return false;
}

// One ripe cell is enough to start at harvest; with none, the stage keeps the value it already
// has.
void CropContainerInteraction::Start() {
    if (CellsAt(CropStages::harvest) > 0) stage = CropStages::harvest;
}

void CropContainerInteraction::OnTriggerEnter(engine::Collider&) {
    FarmHelperBase* f = Farmer();
    if (f && f->gameObject().activeInHierarchy() && f->farming) stage = f->cropState;
}

void CropContainerInteraction::OnTriggerStay(engine::Collider&) {
    if (interactive) return;
    const double now = gameObject().world().timeSinceLevelLoad();
    if (now < delayer) return;
    if (!Farmer()) return;
    PlayerController* player = Player();
    if (!player) {
        MissingReference("GameManager.playerController");
        return;
    }
    // Comes before CanFarm is asked, so it happens even when CanFarm then refuses the step.
    if (playerHerdControl* herd = player->herdController.get(); herd && !herd->herds.empty())
        herd->detachCamel();
    if (!player->CanFarm()) return;
    // Set only after every gate has passed, so a refused call costs no waiting. A step at 10.0 s
    // allows the next one at 10.5 s.
    delayer = static_cast<float>(now) + kStepInterval;
    if (!seedSack) seedSack = player->seedingSack;
    if (!wateringCan) wateringCan = player->wateringCan;
    if (!sickle) sickle = player->harvestingTool;
    player->inCrop = true;

    switch (stage) {
        case CropStages::seeding:
            StepSeeding(*player);
            break;
        case CropStages::watering:
            StepWatering(*player);
            break;
        case CropStages::harvest:
            StepHarvest(*player);
            break;
        default:
            break;
    }
}

void CropContainerInteraction::StepSeeding(PlayerController& player) {
    // Bringing out the sack takes a whole step; the seeding itself waits for the next one, half a
    // second later.
    if (!Shown(seedSack)) {
        player.SetAnimationVal(kPoseSack);
        Show(seedSack, true);
        Show(wateringCan, false);
        Show(sickle, false);
        return;
    }
    // Returns before stage moves on, so four seeding cells hold the field here. With no seeding
    // cell left it goes straight on to watering.
    if (CellsAt(CropStages::seeding) > kMaxCellsPerStep) return;
    stage = CropStages::watering;
    // A helper that is farming keeps its own cropState here; the later steps write it either way.
    if (FarmHelperBase* f = farmer.get(); f && !f->farming) f->cropState = CropStages::watering;
    player.SetAnimationVal(kPoseCan);
    Show(seedSack, false);
    Show(wateringCan, true);
    for (const auto& c : crops)
        if (CropPatch* cell = c.get(); cell && cell->cropStage == CropStages::seeding) cell->SeedCrops();
}

void CropContainerInteraction::StepWatering(PlayerController& player) {
    if (!Shown(wateringCan)) {
        player.SetAnimationVal(kPoseCan);
        Show(seedSack, false);
        Show(wateringCan, true);
        Show(sickle, false);
        return;
    }
    if (CellsAt(CropStages::watering) <= kMaxCellsPerStep)
        for (const auto& c : crops)
            if (CropPatch* cell = c.get(); cell && cell->cropStage == CropStages::watering)
                cell->WaterCrops();
    // The cells change stage a frame later, so the turn to harvest comes with the next step.
    if (CellsAt(CropStages::watering) > 0) return;
    stage = CropStages::harvest;
    if (FarmHelperBase* f = farmer.get()) f->cropState = CropStages::harvest;
    Show(wateringCan, false);
    // Without the harvest tool the watering pose stays until StepHarvest resets it in the next
    // step.
    if (!dontHarvast) {
        player.SetAnimationVal(kPoseHarvest);
        Show(sickle, true);
    }
}

void CropContainerInteraction::StepHarvest(PlayerController& player) {
    // Nothing is cut here: each step only checks whether the cells have left the growing and later
    // stages by other means.
    if (dontHarvast) {
        player.SetAnimationVal(kPoseNone);
        FinishTest(player);
        return;
    }
    if (!Shown(sickle)) {
        player.SetAnimationVal(kPoseHarvest);
        Show(seedSack, false);
        Show(wateringCan, false);
        Show(sickle, true);
        return;
    }
    if (CellsAt(CropStages::harvest) <= kMaxCellsPerStep)
        for (const auto& c : crops)
            if (CropPatch* cell = c.get(); cell && cell->cropStage == CropStages::harvest)
                cell->HarvestCrops();
    FinishTest(player);
}

void CropContainerInteraction::FinishTest(PlayerController& player) {
    if (AnyGrowingOrLater()) return;
    stage = CropStages::seeding;
    if (FarmHelperBase* f = farmer.get()) f->cropState = CropStages::seeding;
    interactive = true;
    Show(sickle, false);
    player.inCrop = false;
}

// Stage and delayer are kept, so a player who leaves halfway resumes at the same stage unless a
// farming helper supplies another on entry.
void CropContainerInteraction::OnTriggerExit(engine::Collider&) {
    if (PlayerController* player = Player()) player->inCrop = false;
    Show(seedSack, false);
    Show(wateringCan, false);
    Show(sickle, false);
    interactive = false;
}
