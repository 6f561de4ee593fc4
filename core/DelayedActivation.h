#pragma once
// Shows (or with deactivate, hides) objToActivate DelayTime seconds after each activation, unless
// its own object was hidden meanwhile.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class DelayedActivation : public engine::Component {
  public:
    engine::Ref<engine::GameObject> objToActivate;
    bool deactivate = false;
    float DelayTime = 3;  // seconds

    void Awake() override;
    void OnEnable() override;
    void delayActivate();
};
