#pragma once
// The shared record of one patch-based crop field: its patches, its stage, the stage-change
// event, its two preference keys and the fruit lying on it. A data asset: it lives for the whole
// run (CropsData::Asset), while the patches and fruit are scene objects it only refers to.
//
// Stored: the field stage as a CropStages name under PrefKeyMainStage, the patch stages as
// {"stages":["harvest","seeding",...]} under PrefKeyPatches.
#include <memory>
#include <string>
#include <vector>

#include "core/CropStages.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "farm/FarmingTool.h"

class ICropInteractable;

class CropsData {
  public:
    struct PatchStagesJson {
        std::vector<std::string> stages;
    };

    std::string PrefKeyMainStage;
    std::string PrefKeyPatches;
    // Components implementing ICropInteractable, in patch order (checked handles: patches die
    // with their scene).
    std::vector<engine::Ref<engine::Component>> patches;
    CropStages currentStage = CropStages::seeding;
    engine::Event<CropStages, CropStages> StageChanged;  // (previous, next)
    bool autoseededFields = false;
    bool dontHarvest = false;
    int fruitAmount = 0;
    std::vector<engine::Ref<engine::Transform>> fruitTransform;
    std::vector<engine::Ref<engine::Transform>> patchestransform;

    void Initialize();
    void EvaluateProgress();
    void SetStage(CropStages next);
    bool AllAt(CropStages s) const;
    bool AnyAt(CropStages s) const;
    bool IsSeeding90Plus() const;
    void SavePatchesData() const;
    void LoadPatchesData();
    FarmingTool GetToolForPlayer() const;

    // The live patch at index, or nullptr when it is gone.
    ICropInteractable* Patch(size_t index) const;
    static ICropInteractable* AsPatch(const engine::Ref<engine::Component>& c);

    // The record named name, made on first use with its two keys; kept for the whole run.
    static std::shared_ptr<CropsData> Asset(const std::string& name, const std::string& stageKey,
                                            const std::string& patchesKey);
    // Drops every record (a fresh run; tests).
    static void ResetAssets();

  private:
    // Live patches only.
    std::vector<ICropInteractable*> Live() const;
};
