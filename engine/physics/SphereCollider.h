#pragma once
#include "engine/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre; the radius scales by the largest axis of the lossy scale.
class SphereCollider final : public Collider {
public:
    Vector3 center;       // local
    float radius = 0.5f;  // world units before scale

    void WorldShape(const Pose& pose, Shape& out) const override;
};

}  // namespace engine
