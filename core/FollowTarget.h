/*
 * Copies the world position of Target onto its own object each frame; rotation and scale stay as
 * they are.
 */
#pragma once
// Sticks to Target's position every frame.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class FollowTarget : public engine::Component {
  public:
    engine::Ref<engine::Transform> Target;

    void Update() override {
        if (engine::Transform* t = Target.get()) transform().set_position(t->position());
    }
};
