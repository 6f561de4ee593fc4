#pragma once
// A corn patch: one corn per harvest; the grow-crops task counts it only near the player.
#include "farm/CropPatchBase.h"

class CornCropPatch : public CropPatchBase {
  public:
    ItemType HarvestItem() const override { return ItemType::corn; }
    float GrowthAnimationLength() const override { return 10.0f; }
    float GrowTime(const AnimalDetailsManager::AnimalDetails& d) const override { return d.CornCropTime; }

  protected:
    void GiveItem() override;
};
