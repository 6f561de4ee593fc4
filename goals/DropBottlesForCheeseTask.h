#pragma once
// Feed a machine: counts the items of the task's kind put into a processing machine.
#include "goals/TaskSystem.h"

class DropBottlesForCheeseTask : public TaskSystem {
  public:
    int obtained = 0;
    int required = 0;

    void SetTask(int count);  // required = count, obtained = the saved progress
    void UpdateTask(int amount) override;
    bool CheckIfCompleted() override { return obtained >= required; }
    std::string GetDesc() override;
};
