#pragma once
// The scene component of one patch-based crop field. When created it gathers the field's patches
// into the field record and restores the field; while enabled it follows the record's stage
// changes: at the trigger stage (watering) it runs the sprinkler (animation, then after
// sprinklerGrowDelay seconds every patch grows, the soil turns wet and a popup counts the grow
// time down second by second); back at seeding the soil dries. Subclasses choose the grow time.
#include <memory>
#include <string>
#include <vector>

#include "core/AnimalDetailsManager.h"
#include "core/CropStages.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/CropsData.h"

class CropBaseInteraction : public engine::Component {
  public:
    static constexpr float DryIntensity = 1, WetIntensity = 0;
    static constexpr const char* Intensity = "_Intesity";

    engine::Ref<engine::Animator> waterAnimtor;
    std::string firstWaterState = "Active";
    CropStages triggerStage = CropStages::watering;
    float sprinklerGrowDelay = 1;  // seconds
    std::vector<engine::Ref<engine::Component>> patchObjects;
    std::vector<engine::Ref<engine::Component>> patches;  // those implementing ICropInteractable
    std::shared_ptr<CropsData> ScriptableData;
    bool dontHarvest = false;
    int _firstStateHash = 0;
    engine::RoutineHandle _sprinklerRoutine;
    engine::Ref<engine::MeshRenderer> cropRenderer;
    engine::Ref<engine::GameObject> popUp;
    engine::Ref<engine::Image> filler;
    engine::Ref<engine::Text> timerr;
    float timeToGrowCrop = 0;   // seconds
    float dummyTime = 0;        // seconds counted
    float textureLerpTime = 1;  // seconds
    engine::RoutineHandle _textureRoutine;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStageChanged(CropStages previous, CropStages next);
    void SetCropTexture(float target);
    void PlaySprinklerFirstState();
    engine::Routine SprinklerGrowSequence();
    engine::Routine LerpCropTexture(float target);

  protected:
    // The grow time the countdown shows, from the tuning record.
    virtual float GrowTime(const AnimalDetailsManager::AnimalDetails& d) const = 0;
    virtual const char* GrowTimeName() const = 0;

  private:
    engine::EventToken stageToken_ = 0;
};

#define BRIMVALE_CROP_INTERACTION(Class, Member)                                                         \
    class Class : public CropBaseInteraction {                                                           \
      protected:                                                                                         \
        float GrowTime(const AnimalDetailsManager::AnimalDetails& d) const override { return d.Member; } \
        const char* GrowTimeName() const override { return #Member; }                                    \
    }
