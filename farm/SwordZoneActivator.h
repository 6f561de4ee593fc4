#pragma once
// A zone that swings the player's sword (animator state "sword") while the player stands in it,
// at most once a second and only while the player may swing. It shows no object.
#include "engine/Component.h"

class SwordZoneActivator : public engine::Component {
  public:
    static constexpr float kCheckInterval = 1;  // seconds
    float delayer = 1;                          // time of the next check (since the scene loaded), seconds

    void OnTriggerStay(engine::Collider& other) override;
};
