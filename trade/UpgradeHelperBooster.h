#pragma once
// The helper booster pad. While its timed boost runs every helper kind works at its top row. The
// boost's timer and its offer (a rewarded advertisement or gems) are not built yet: until they
// are, the boost never runs.
#include "engine/Component.h"
#include "engine/GameObject.h"

class UpgradeHelperBooster : public engine::Component {
public:
    bool boosterRunning = false;  // set by the boost's timer

    // True while the boost runs and the pad's object is active.
    bool IsBoosterActive() const { return boosterRunning && gameObject().activeInHierarchy(); }
};
