#pragma once
#include "engine/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis: direction 0 = x, 1 = y, 2 = z. height is the full length
// including both caps; a height below twice the radius makes a sphere.
class CapsuleCollider final : public Collider {
  public:
    Vector3 center;       // local
    float radius = 0.5f;  // world units before scale
    float height = 2.0f;  // world units before scale
    int direction = 1;

    void WorldShape(const Pose& pose, Shape& out) const override;
    void ShapeParams(float (&out)[8]) const override {
        out[0] = center.x, out[1] = center.y, out[2] = center.z, out[3] = radius, out[4] = height,
        out[5] = static_cast<float>(direction);
    }
};

}  // namespace engine
