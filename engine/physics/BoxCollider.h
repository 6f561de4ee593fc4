#pragma once
#include "engine/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box; centre and size may be changed at run time.
class BoxCollider final : public Collider {
public:
    Vector3 center;                // local
    Vector3 size = Vector3::one(); // full edge lengths before scale

    void WorldShape(const Pose& pose, Shape& out) const override;
};

}  // namespace engine
