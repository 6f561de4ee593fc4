/*
 * Supplies the cabbage answers to CropPatchBase: the harvested item, the animation length and the
 * grow time read from the tuning record.
 */
#pragma once
// A cabbage patch: one cabbage per harvest.
#include "farm/CropPatchBase.h"

class CabageCropPatch : public CropPatchBase {
  public:
    ItemType HarvestItem() const override { return ItemType::cabage; }
    float GrowthAnimationLength() const override { return 12.0f; }
    float GrowTime(const AnimalDetailsManager::AnimalDetails& d) const override { return d.CabageCropTime; }

  protected:
    void GiveItem() override;
};
