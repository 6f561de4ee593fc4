#pragma once
// The crop helper's version of the crop trigger: while its job seeds and its stack is empty, the
// saved crop state of the area it stands in picks the helper's tool and reshapes the box.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/BoxCollider.h"

class Helper;

class CropsDetectionHelper : public engine::Component {
  public:
    float processFireRate = 0;  // not read
    engine::Ref<engine::BoxCollider> cropDetectionCollider;
    engine::Ref<Helper> cropHelper;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void CropDetectionColliderSize(int state);
    void SeedClick();
    void WaterClick();
    void HarvestClick();
    void NoneClick();
    void PickClick();

  private:
    // The job seeds and the helper carries nothing.
    bool Working() const;
    void Tools(float pose, bool seed, bool water, bool harvest);
};
