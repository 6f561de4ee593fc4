#pragma once
// The player on the watermelon field: seed sack, then the sword near a ripe melon.
#include "farm/PlayerCropBehavior.h"

class PlayerInteractionWaterMelon : public PlayerCropBehavior {
  public:
    void OnInit(PlayerCropInteractor& baseInteraction) override;

  protected:
    bool EvaluateFirst() const override { return true; }
    void BeforeTrigger(FarmingTool tool) override;

  public:
  protected:
    bool IsPatchOfKind(engine::GameObject& obj) const override;
    engine::Ref<engine::GameObject> HarvestTool() const override { return sword; }
    engine::Vector3 HarvestCenter() const override;
    float RadiusHidden() const override { return 1.3f; }
    float RadiusShown() const override { return 1.3f; }
    const char* HarvestTrigger() const override { return "Sword"; }
};
