#pragma once
#include "engine/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box; centre and size may be changed at run time.
class BoxCollider final : public Collider {
  public:
    Vector3 center;                 // local
    Vector3 size = Vector3::one();  // full edge lengths before scale

    void WorldShape(const Pose& pose, Shape& out) const override;
    void ShapeParams(float (&out)[8]) const override {
        out[0] = center.x, out[1] = center.y, out[2] = center.z, out[3] = size.x, out[4] = size.y,
        out[5] = size.z;
    }
};

}  // namespace engine
