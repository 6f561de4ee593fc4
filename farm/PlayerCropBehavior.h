#pragma once
// What the five crop behaviours of the player share: the record they follow while the player is
// in their field, the stage-change subscription, the tick and the tool rule. Each behaviour says
// which harvest tool, search centre, radii, patch kind and trigger it uses.
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "farm/CropsData.h"
#include "farm/ICropInteractions.h"

class PlayerCropInteractor;
class PlayerController;

class PlayerCropBehavior : public ICropInteractions {
  public:
    float tickDelay = 0.5f;  // seconds
    engine::Ref<engine::GameObject> seedSack, wateringCan, sickle, sword, cutter;
    std::shared_ptr<CropsData> cropData;
    bool subscribed = false;

    void Enter() override;
    void Exit() override;
    engine::Routine Update() override;
    void SetTool(FarmingTool tool) override;

    void ApplyTool();
    void OnStageChanged(CropStages previous, CropStages next);
    // Leaves the stage changes of the record it joined (a behaviour replaced by another field's).
    void Unsubscribe();
    // Harvest tool shown exactly while a ripe patch of the behaviour's kind is within reach.
    void DetectHarvestables(engine::Vector3 center, const engine::Ref<engine::GameObject>& tool);
    static void SafeSetActive(const engine::Ref<engine::GameObject>& obj, bool state);

  protected:
    // --- what each behaviour chooses ---
    virtual bool EvaluateFirst() const { return false; }  // evaluate the field before the tool
    virtual bool IsPatchOfKind(engine::GameObject& obj) const = 0;
    virtual engine::Ref<engine::GameObject> HarvestTool() const = 0;  // none: no harvest tool
    virtual engine::Vector3 HarvestCenter() const = 0;
    virtual float RadiusHidden() const = 0;
    virtual float RadiusShown() const = 0;
    virtual const char* HarvestTrigger() const = 0;
    virtual void BeforeTrigger(FarmingTool) {}
    // The record to follow at Enter (the corn behaviour picks one of two).
    virtual std::shared_ptr<CropsData> RecordForEnter() { return cropData; }

    PlayerController* Player() const;
    void Trigger(const char* name) const;
    void SetInCrop(bool on) const;

    PlayerCropInteractor* interactor_ = nullptr;

  private:
    std::shared_ptr<CropsData> subscribedTo_;
    engine::EventToken token_ = 0;
};
