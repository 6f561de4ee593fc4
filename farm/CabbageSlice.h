#pragma once
// A grown cabbage that the hammer knocks off its cell: every hit (at most one per 0.3 s) punches
// and rolls it; the hitsToSlice-th hit puts one cabbage on the cell's table, hides the knocked
// cabbage and sends the cell back to seeding. It reacts to any collider; the scene's layers let
// only the hammer reach it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody.h"

class CropPatch;

class CabbageSlice : public engine::Component {
  public:
    static constexpr float kHitInterval = 0.3f;  // seconds between two counted hits

    float rollForce = 5;  // impulse per hit
    int hitsToSlice = 3;
    engine::Ref<CropPatch> cropPatch;
    engine::Ref<engine::GameObject> cabbageToDeactivate;  // the growing cabbage it replaces
    int _hits = 0;
    engine::Ref<engine::Rigidbody> _rb;  // this object's body
    float _hitDelay = 0;                 // level time from which a hit counts, seconds

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
