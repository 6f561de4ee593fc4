#pragma once
// A fixed-offset follower: after everything else has moved this frame, stands at the target's
// position plus offset (world units).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class CamFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> followTarget;
    float smoothTime = 0.3f;  // not read
    engine::Vector3 offset;
    engine::Vector3 velocty;  // not read

    void LateUpdate() override {
        if (engine::Transform* t = followTarget.get()) transform().set_position(t->position() + offset);
    }
};
