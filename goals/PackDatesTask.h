#pragma once
// Pack dates: counts its hook's reports.
#include "goals/TaskSystem.h"

class PackDatesTask : public TaskSystem {
  public:
    int obtained = 0;
    int required = 0;

    void SetTask(int count);  // required = count, obtained = the saved progress
    void UpdateTask(int amount) override;
    bool CheckIfCompleted() override { return obtained >= required; }
    std::string GetDesc() override;
};
