#pragma once
// One crop patch as tools, seed and water particles, the sprinkler and farm helpers see it.
#include "core/CropStages.h"

class ICropInteractable {
  public:
    virtual ~ICropInteractable() = default;
    virtual void Seed() = 0;
    virtual void Water() = 0;
    virtual void Grow() = 0;
    virtual void Harvest() = 0;
    virtual void LoadStage(CropStages stage) = 0;
    virtual CropStages CropStage() const = 0;
};
