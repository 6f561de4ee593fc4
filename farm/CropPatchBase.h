#pragma once
// One planting spot of a patch-based crop field: the stage machine seeding -> watering ->
// growing -> harvest -> seeding, driven by seed and water particles, the sprinkler's Grow, the
// growth animation's end and harvesting tools. Every stage change is saved at once through the
// field record. Subclasses choose the harvest and the growth speed of their crop.
//
// The animator's speed is the growth animation's length (seconds at speed 1) divided by the
// crop's grow time from the tuning record, so growth lasts the grow time. A grow time of 0 makes
// growth end at once.
#include <memory>
#include <string>

#include "core/AnimalDetailsManager.h"
#include "core/CropStages.h"
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/ParticleEffect.h"
#include "farm/CropsData.h"
#include "farm/ICropInteractable.h"

class StackHandler;

class CropPatchBase : public engine::Component, public ICropInteractable {
  public:
    static constexpr const char* AnimSeeding = "seeding";
    static constexpr const char* AnimGrowing = "growing";
    static constexpr float DryIntensity = 1, WetIntensity = 0;
    static constexpr const char* Intensity = "_Intesity";

    CropStages cropStage = CropStages::seeding;
    engine::Ref<StackHandler> storageStack;
    engine::Ref<engine::ParticleEffect> cropCutEffect;
    engine::Ref<engine::GameObject> cropModel;
    engine::Ref<engine::Animator> cropAnimator;
    bool isAnimating = false;
    std::shared_ptr<CropsData> ScriptableData;
    engine::Ref<engine::AudioSource> harvestAudioSource;
    bool dontHarvest = false;

    void Seed() override { PlaySeeding(); }
    void Water() override { PlayWatering(); }
    void Grow() override { PlayGrowing(); }
    void Harvest() override { PerformHarvest(); }
    void LoadStage(CropStages stage) override { LoadState(stage); }
    CropStages CropStage() const override { return cropStage; }

    void Start() override;
    void Update() override;

    bool IsAnimationComplete() const;
    void SnapToState(const std::string& stateName, float normalizedTime);
    void SaveState() const;
    void SendItem() { GiveItem(); }

    // The crop's harvest kind, growth animation length (seconds at speed 1) and grow time.
    virtual ItemType HarvestItem() const = 0;
    virtual float GrowthAnimationLength() const = 0;
    virtual float GrowTime(const AnimalDetailsManager::AnimalDetails& d) const = 0;

  protected:
    virtual void PlaySeeding();
    virtual void PlayWatering();
    virtual void PlayGrowing();
    virtual void PerformHarvest();
    virtual void GiveItem() = 0;
    virtual void OnSeeded() {}
    virtual void OnWatered() {}
    virtual void OnHarvested() {}
    virtual void LoadState(CropStages stage);

    // Takes a pooled item of the crop, places it at the patch and pushes it onto the storage
    // stack; false when there is no item.
    bool PushHarvestItem();
    // Distance from the patch to the player character (infinite without one).
    float DistanceToPlayer() const;

  private:
    void ShowModel(bool on);
    bool instantGrowth_ = false;  // the tuning record gives no grow time
};
