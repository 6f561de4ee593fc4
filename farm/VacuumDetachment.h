#pragma once
// A zone at the edge of a vacuum area: when the player leaves it, the vacuum's effect is shown
// or hidden by which side the player left on, and the carried crates are refreshed.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class VacuumDetachment : public engine::Component {
public:
    engine::Ref<engine::GameObject> vacuumVFX;
    float offLimitXRight = 0, offLimitXLeft = 0, offLimitZ = 0;  // world coordinates
    bool isRight = false, isLeft = false, isUpper = false;

    void OnTriggerExit(engine::Collider& other) override;
};
