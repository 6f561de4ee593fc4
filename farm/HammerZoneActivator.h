#pragma once
// A zone that swings the player's hammer while the player stands in it: checked at most once a
// second, and only while the player may swing (no herd, sword, hammer, watering can or seed
// sack shown). What hides the hammer again is the animation's business.
#include "engine/Component.h"

class HammerZoneActivator : public engine::Component {
  public:
    static constexpr float kCheckInterval = 1;  // seconds
    float delayer = 1;                          // time of the next check (since the scene loaded), seconds

    void OnTriggerStay(engine::Collider& other) override;
};
