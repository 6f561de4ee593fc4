#pragma once
// Buy an area: completes when the area is bought, or at start when it is owned.
#include "core/mapArea.h"
#include "goals/TaskSystem.h"

class AreaUnlockingTask : public TaskSystem {
  public:
    mapArea areaIds = mapArea::milkinArea;

    void SetTask(mapArea areasIds) { areaIds = areasIds; }
    std::string GetDesc() override;
};
