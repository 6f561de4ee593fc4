#pragma once
// The player on the tomato field: the seed sack only; its fruit is vacuumed from the ground.
#include "farm/PlayerCropBehavior.h"

class PlayerInteractionTomato : public PlayerCropBehavior {
  public:
    void OnInit(PlayerCropInteractor& baseInteraction) override;

  protected:
    bool EvaluateFirst() const override { return true; }

  public:
  protected:
    bool IsPatchOfKind(engine::GameObject& obj) const override;
    engine::Ref<engine::GameObject> HarvestTool() const override { return nullptr; }
    engine::Vector3 HarvestCenter() const override;
    float RadiusHidden() const override { return 0.0f; }
    float RadiusShown() const override { return 0.0f; }
    const char* HarvestTrigger() const override { return ""; }
};
