#pragma once
// A watermelon patch: two melons per harvest; a ripe melon is armed for slicing.
#include "farm/CropPatchBase.h"

class WaterMelonCropPatch : public CropPatchBase {
  public:
    ItemType HarvestItem() const override { return ItemType::waterMelon; }
    float GrowthAnimationLength() const override { return 14.0f; }
    float GrowTime(const AnimalDetailsManager::AnimalDetails& d) const override {
        return d.WaterMelonCropTime;
    }

  protected:
    void GiveItem() override;
    void LoadState(CropStages stage) override;
};
