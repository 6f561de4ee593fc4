#pragma once
// Fill a trough: completes on the first feed dropped into a trough of its kind; never counts.
#include "core/AnimalType.h"
#include "goals/TaskSystem.h"

class FillTroughsTask : public TaskSystem {
  public:
    AnimalType animalType = AnimalType::camel;
    int obtained = 0;
    int required = 0;

    void SetTask(AnimalType animaltype) { animalType = animaltype; }
    void UpdateTask(int amount) override { obtained += amount; }
    bool CheckIfCompleted() override { return obtained >= required; }
    std::string GetDesc() override;
};
