#pragma once
// Sticks to target's position and rotation every frame.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class LockToPlayer : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;

    void Update() override {
        if (engine::Transform* t = target.get()) transform().SetPositionAndRotation(t->position(), t->rotation());
    }
};
