#pragma once
// The volume over a cell crop field. While the player stands in it (at most one step per 0.5 s of
// level time) it hands the player the tool of its stage and advances every cell of that stage at
// once: seed sack -> watering can -> harvest tool, then it rests, blocked, until the player leaves
// and comes back. It works only on fields of at most 3 cells per stage. The field's helper shares
// its stage: a farming helper's stage is taken when the player enters.
//
// The volume reacts to any collider that reaches it; the scene's layers let only the player's
// body in.
#include <vector>

#include "core/CropStages.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CropPatch;
class FarmHelperBase;
class PlayerController;

class CropContainerInteraction : public engine::Component {
  public:
    static constexpr float kStepInterval = 0.5f;   // seconds between two steps
    static constexpr size_t kMaxCellsPerStep = 3;  // more cells at a stage: the field stands still
    static constexpr float kPoseNone = 0, kPoseSack = 0.5f, kPoseCan = 0.75f, kPoseHarvest = 1;

    std::vector<engine::Ref<CropPatch>> crops;
    engine::Ref<FarmHelperBase> farmer;  // required
    CropStages stage = CropStages::seeding;
    // Taken from the player's seedingSack, wateringCan and harvestingTool when not set.
    engine::Ref<engine::GameObject> seedSack, wateringCan, sickle;
    float delayer = 0;         // level time of the next allowed step, seconds
    bool interactive = false;  // a harvest cycle is done: blocked until the player leaves
    bool dontHarvast = false;  // scene setting: never hands out the harvest tool

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    size_t CellsAt(CropStages s) const;
    bool AnyGrowingOrLater() const;
    void StepSeeding(PlayerController& player);
    void StepWatering(PlayerController& player);
    void StepHarvest(PlayerController& player);
    void FinishTest(PlayerController& player);
    // The helper's object, or nullptr (with one error line) when the field has none.
    FarmHelperBase* Farmer() const;
};
