#pragma once
// The chicken yard: laying and the eggs lying there.
#include "engine/Component.h"

class ChickenAreaController : public engine::Component {
public:
    // Takes the laying time from the tuning record.
    void ManualStart();
};
