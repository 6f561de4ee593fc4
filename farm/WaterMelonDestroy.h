#pragma once
// A ripe watermelon with its slices. Only arming for slicing is in place; the slicing itself is
// not built yet.
#include "engine/Component.h"

class WaterMelonDestroy : public engine::Component {
  public:
    bool startCutting = false;  // the melon may be sliced

    void StartCuttingWatermelon() { startCutting = true; }
};
