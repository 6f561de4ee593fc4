#pragma once
// The date booster pad: while a booster runs, an emptied date palm regrows in half its time, and
// a booster that starts shortens every listed palm's regrow. The pad's run, offer and countdown
// are not built yet, so no booster ever runs.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class TreeController;

class DateTimeBooster : public engine::Component {
  public:
    std::vector<engine::Ref<TreeController>> trees;  // told when a booster starts

    // A booster runs. False until the pad's run is built.
    bool IsBoosterActive() const;
};
