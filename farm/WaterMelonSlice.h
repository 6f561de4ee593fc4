#pragma once
// A trigger on a watermelon: every collider that enters it while the melon is armed is one hit.
// It sits on the melon's body, so it still reports once every slice is gone.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

class WaterMelonDestroy;

class WaterMelonSlice : public engine::Component {
  public:
    engine::Ref<::WaterMelonDestroy> WaterMelonDestroy;  // the melon
    engine::Ref<engine::Collider> _collider;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ResetCollider() {}
};
