#pragma once
// Switches the player's vacuum on when something it can collect is near and the back has room:
// ten times a second it looks within radius for fallen dates (not while the player shakes a
// palm), chicken eggs and tomatoes. Olives never switch it on. Switched off, the tool is hidden
// at once and again half a second later unless it was switched on meanwhile.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Collider;
}
class PlayerController;

class VacumeActivator : public engine::Component {
public:
    float radius = 3;      // world units
    float scanRateHz = 10;
    int scanLayerMask = engine::LayerMask::AllLayers;
    bool includeTriggers = true;
    int bufferSize = 64;

    void Awake() override;
    void Update() override;
    // One scan: gathers what is near and switches the tool.
    void ScanAndToggle();
    void ApplyVacuum(bool on);
    bool vacuumOn() const { return _vacuumOn; }

private:
    PlayerController* Player() const;
    engine::Routine wait(bool on);

    std::vector<engine::Collider*> _hits;
    float _scanTimer = 0;
    bool _lastAnyEligible = false;
    bool _vacuumOn = false;
};
