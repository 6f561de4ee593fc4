#pragma once
// The pad that would double counter payments while it runs. The pad hides its own object when it
// starts, so its offer never opens and it is never active.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "trade/BaseBooster.h"

class IncomeBooster : public BaseBooster {
  public:
    engine::Ref<engine::Text> boosterTimerText;
    engine::Ref<engine::GameObject> boosterIcon;
    std::string boosterName;  // preference key of its end time
    int Duration = 300;       // seconds

    void Start() override;
    bool IsBoosterActive() override { return !iscompleted; }

  private:
    bool iscompleted = true;
};
