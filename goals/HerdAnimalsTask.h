#pragma once
// Herd animals: counts animals of its kind handed over from a herd.
#include "core/AnimalType.h"
#include "goals/TaskSystem.h"

class HerdAnimalsTask : public TaskSystem {
  public:
    AnimalType animalType = AnimalType::camel;
    int obtained = 0;
    int required = 0;

    void SetTask(AnimalType type, int count) {
        animalType = type;
        required = count;
    }
    void UpdateTask(int amount) override;
    bool CheckIfCompleted() override { return obtained >= required; }
    std::string GetDesc() override;
};
