#pragma once
// On a child of the player with its own box and kinematic body (so its tag and callbacks stay on
// that child): in the saved crop areas (corn, cabbage, wheat) it selects the HUD's crop tool from
// the area's saved crop state and reshapes its box for that tool.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/BoxCollider.h"

class CropsDetection : public engine::Component {
  public:
    float processFireRate = 0;  // not read
    engine::Ref<engine::BoxCollider> cropDetectionCollider;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Box centre, size and the owner's tag of a tool state (0 idle ... 4 pick-up); any other
    // state changes nothing.
    void CropDetectionColliderSize(int state);

    // The saved crop state of the area a tag marks; none for other tags.
    static bool SavedCropState(const std::string& tag, int& state);
};
