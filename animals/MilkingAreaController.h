#pragma once
// The milking area with its queues and stations.
#include "engine/Component.h"

class MilkingAreaController : public engine::Component {
public:
    // Counts the animals present and takes the milking times from the tuning record.
    void manualStart();
};
