#pragma once
// A tomato patch: its plant drops the fruit on the ground, so a harvest only counts the task.
#include "farm/CropPatchBase.h"

class TomatoCropPatch : public CropPatchBase {
  public:
    ItemType HarvestItem() const override { return ItemType::tomato; }
    float GrowthAnimationLength() const override { return 15.7f; }
    float GrowTime(const AnimalDetailsManager::AnimalDetails& d) const override { return d.TomatoTime; }

  protected:
    void GiveItem() override;
    void LoadState(CropStages stage) override;
};
