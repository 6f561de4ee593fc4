#pragma once
// The hunting ground: steaks lying there and the hunted animals.
#include "engine/Component.h"

class HuntingAreaController : public engine::Component {
public:
    // Restores the lying steaks, then adds the ground's animals.
    void ManualStart();
};
