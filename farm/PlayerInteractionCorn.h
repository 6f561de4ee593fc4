#pragma once
// The player on a corn field (either of the two): seed sack, then the sickle near ripe corn.
#include "farm/PlayerCropBehavior.h"

class PlayerInteractionCorn : public PlayerCropBehavior {
  public:
    void OnInit(PlayerCropInteractor& baseInteraction) override;

  protected:
    std::shared_ptr<CropsData> RecordForEnter() override;

  public:
  protected:
    bool IsPatchOfKind(engine::GameObject& obj) const override;
    engine::Ref<engine::GameObject> HarvestTool() const override { return sickle; }
    engine::Vector3 HarvestCenter() const override;
    float RadiusHidden() const override { return 2.0f; }
    float RadiusShown() const override { return 2.3f; }
    const char* HarvestTrigger() const override { return "Scythe"; }
};
