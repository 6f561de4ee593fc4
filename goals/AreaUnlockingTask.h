#pragma once
// Buy an area: completes when the area is bought, or at start when it is owned.
#include "goals/TaskSystem.h"
#include "core/mapArea.h"

class AreaUnlockingTask : public TaskSystem {
  public:
    mapArea areaIds = mapArea::milkinArea;

    void SetTask(mapArea areasIds) { areaIds = areasIds; }
    std::string GetDesc() override;
};
