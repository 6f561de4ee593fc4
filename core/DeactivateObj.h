#pragma once
// An object that hides itself lifeTime seconds after each activation, playing its effect when it
// has one.
#include "core/UIParticle.h"
#include "engine/Component.h"
#include "engine/Object.h"

class DeactivateObj : public engine::Component {
  public:
    float lifeTime = 1;  // seconds
    engine::Ref<UIParticle> vfx;

    void Awake() override;
    void OnEnable() override;
    void deactivateObj();
};
