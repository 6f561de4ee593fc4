#pragma once
// Use a booster: completes when the booster is used, or at start by its usage flag or level.
#include "core/BoostersType.h"
#include "goals/TaskSystem.h"

class UseBoosterTask : public TaskSystem {
  public:
    BoostersType typeOfBooster = BoostersType::milkBooster;

    void SetTask(BoostersType type) { typeOfBooster = type; }
    std::string GetDesc() override;
};
