#pragma once
// Complete orders: counts completed orders and train payouts.
#include "goals/TaskSystem.h"

class CompleteOrdersTask : public TaskSystem {
  public:
    int obtained = 0;
    int required = 0;

    void SetTask(int count);  // required = count, obtained = the saved progress
    void UpdateTask(int amount) override;
    bool CheckIfCompleted() override { return obtained >= required; }
    std::string GetDesc() override;
};
