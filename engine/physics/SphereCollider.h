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
    void ShapeParams(float (&out)[8]) const override {
        out[0] = center.x, out[1] = center.y, out[2] = center.z, out[3] = radius;
    }
};

}  // namespace engine
