#pragma once
// The player on the wheat field: seed sack, then the cutter near ripe wheat (kept in sickle).
#include "farm/PlayerCropBehavior.h"

class PlayerInteractionWheat : public PlayerCropBehavior {
  public:
    void OnInit(PlayerCropInteractor& baseInteraction) override;

  protected:
    bool IsPatchOfKind(engine::GameObject& obj) const override;
    engine::Ref<engine::GameObject> HarvestTool() const override { return sickle; }
    engine::Vector3 HarvestCenter() const override;
    float RadiusHidden() const override { return 2.0f; }
    float RadiusShown() const override { return 2.0f; }
    const char* HarvestTrigger() const override { return "Cutting"; }
};
