#pragma once
// One cell of a cell crop field: seeding -> watering -> growing -> ready -> harvest -> seeding.
// Seeding, watering and harvesting take one frame each; a watered cell is ready 0.25 s later and
// harvestable 0.25 s after that. A step asked in the wrong stage, or while a step of the same
// kind runs, is ignored. Cell stages live only in the scene: a new run starts at seeding.
//
// The soil's "_Intesity" eases to waterIntensity when watered and back to dryIntensity when cut,
// over 0.5 s.
#include "core/CropStages.h"
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/render/MeshRenderer.h"

class StackHandler;
class crop;

class CropPatch : public engine::Component {
  public:
    static constexpr const char* Intesity = "_Intesity";
    static constexpr float kReadyDelay = 0.25f;  // seconds from growing to ready, and ready to harvest

    CropStages cropStage = CropStages::seeding;
    ItemType cropType = ItemType::wheat;  // wheat, corn or cabage (scene setting)
    engine::Ref<StackHandler> StorageStack;
    engine::Ref<crop> Crop;
    engine::Ref<engine::ParticleEffect> cropCutEffect;
    engine::Ref<engine::MeshRenderer> rend;  // the soil; this object's renderer when not set
    engine::RoutineHandle seedingCoroutine, wateringCoroutine, harvestCoroutine;
    float waterIntensity = 0;
    float dryIntensity = 1;

    bool harvestable() const { return cropStage == CropStages::harvest; }

    void SeedCrops();
    void WaterCrops();
    // Reports the harvesting mission, then cuts the cell and puts one crop item on the table.
    void HarvestCrops();
    // The same cut without the harvesting mission's report.
    void InteractionHarvest();
    // Back to seeding with the plant cut, without an item (the knocked cabbage brings its own).
    void ResetCrop();
    // Hides the cut crop and answers where it lay.
    engine::Vector3 takeCrop();

    void Awake() override;

  private:
    engine::Routine Seeding();
    engine::Routine Watering();
    engine::Routine Readying();
    engine::Routine Harvesting();
    engine::Routine SoilChange(float end);
    void StartSoilChange(float end);
    bool Running(const engine::RoutineHandle& h) const;
};
