#pragma once
// The plant a cell shows as it goes through its stages: the sprout (startCrop), the extra tuft of
// a wheat cell (extraCrop), the grown plant driven by anim (states "1" and "2"), and the cut crop
// (stackCrop) left lying until the harvest item takes its place.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

class WaterMelonDestroy;

class crop : public engine::Component {
  public:
    static constexpr float kStackScatter = 0.4f;  // world units, either way in x and z

    engine::Ref<engine::GameObject> startCrop, extraCrop, stackCrop;
    engine::Ref<engine::Animator> anim, extraanim;
    engine::Ref<WaterMelonDestroy> waterMelon;  // kept for the scene; no cell step reads it

    void seedCrop(bool extra);
    void WaterCrop();
    void GrowCrop();
    void ReadyCrop();
    // Hides the plant and drops the cut crop near position.
    void HarvestCrop(engine::Vector3 position);

  private:
    engine::GameObject* AnimObject() const;
};
