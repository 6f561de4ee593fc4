#pragma once
// A trigger that re-arms itself on each activation: on, off after 0.3 s, on again 1 s later, so
// whoever stands inside is seen entering anew (switching a collider off sends no exit).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Collider;
}

class ColliderActivatorDeactivator : public engine::Component {
  public:
    static constexpr float kOnSeconds = 0.3f, kOffSeconds = 1.0f;

    engine::Ref<engine::Collider> col;

    void OnEnable() override;

  private:
    engine::Routine ReArm();
    void Set(bool on);
};
