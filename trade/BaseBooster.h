#pragma once
// The base through which the sale counters and the trains ask whether an income or golden-egg
// booster runs. The base answers false.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class BaseBooster : public engine::Component {
  public:
    engine::Ref<engine::GameObject> boosterPopup;  // the offer popup

    virtual bool IsBoosterActive() { return false; }
};
