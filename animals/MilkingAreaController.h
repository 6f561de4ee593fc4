#pragma once
// The milking area with its queues and stations.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class MilkingAreaController : public engine::Component {
  public:
    engine::Ref<engine::Transform> milkAreaEntry;  // where the herd's guide line ends

    // Counts the animals present and takes the milking times from the tuning record.
    void manualStart();
};
