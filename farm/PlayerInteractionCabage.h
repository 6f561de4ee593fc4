#pragma once
// The player on the cabbage field: seed sack, then the cutter while ripe cabbage is near the player.
#include "farm/PlayerCropBehavior.h"

class PlayerInteractionCabage : public PlayerCropBehavior {
  public:
    void OnInit(PlayerCropInteractor& baseInteraction) override;

  protected:
    bool IsPatchOfKind(engine::GameObject& obj) const override;
    engine::Ref<engine::GameObject> HarvestTool() const override { return cutter; }
    engine::Vector3 HarvestCenter() const override;
    float RadiusHidden() const override { return 3.0f; }
    float RadiusShown() const override { return 3.3f; }
    const char* HarvestTrigger() const override { return "Cutting"; }
};
