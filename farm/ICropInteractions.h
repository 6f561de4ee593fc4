#pragma once
// One crop behaviour of the player: what the player holds on one kind of crop field.
#include "engine/Routine.h"
#include "farm/FarmingTool.h"

class PlayerCropInteractor;

class ICropInteractions {
  public:
    virtual ~ICropInteractions() = default;
    // Takes the tool objects and the field record it needs.
    virtual void OnInit(PlayerCropInteractor& baseInteraction) = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    // One tick, ending tickDelay seconds after its work.
    virtual engine::Routine Update() = 0;
    virtual void SetTool(FarmingTool tool) = 0;
};
