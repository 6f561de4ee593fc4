#pragma once
// The pad that doubles counter payments while it runs. Its countdown and offer are not built
// yet: it never runs, so IsBoosterActive answers false.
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

    bool IsBoosterActive() override;
};
