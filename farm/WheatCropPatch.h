/*
 * Supplies the shared patch logic with wheat's own values: its harvest item, growth animation
 * length and grow time.
 */
#pragma once
// A wheat patch: one wheat per harvest.
#include "farm/CropPatchBase.h"

class WheatCropPatch : public CropPatchBase {
  public:
    ItemType HarvestItem() const override { return ItemType::wheat; }
    float GrowthAnimationLength() const override { return 10.5f; }
    float GrowTime(const AnimalDetailsManager::AnimalDetails& d) const override { return d.wheatTime; }

  protected:
    void GiveItem() override;
};
