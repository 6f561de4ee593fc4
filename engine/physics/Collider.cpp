/*
 * Turns each collider's local settings and a pose into one world-space Shape, the form that
 * Physics bins and tests. Enabling a collider enters it in the world's Physics registry and
 * disabling takes it out; the attached body is looked up through that same system.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    Physics* p = gameObject().world().FindSystem<Physics>();
    return p ? p->AttachedBody(*this) : nullptr;
}

Bounds Collider::bounds() const {
    Shape s;
    WorldShape(Pose::Of(transform()), s);
    return s.aabb;
}

void Collider::OnEnable() {
    gameObject().world().System<Physics>().Register(*this);
}

void Collider::OnDisable() {
    // Uses FindSystem, so leaving a world that has no Physics system does nothing.
    if (Physics* p = gameObject().world().FindSystem<Physics>()) p->Unregister(*this);
}

void SphereCollider::WorldShape(const Pose& pose, Shape& out) const {
    Vector3 s = pose.scale;
    out.kind = Shape::Kind::Sphere;
    out.center = pose.TransformPoint(center);
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, -3) gives 1.5.
    out.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    out.FinishBounds();
}

void BoxCollider::WorldShape(const Pose& pose, Shape& out) const {
    out.kind = Shape::Kind::Box;
    out.center = pose.TransformPoint(center);
    Vector3 h = Vector3::Scale(size, pose.scale) * 0.5f;
    // Mirrored scales give negative halves, so the signs are dropped.
    out.half = {std::fabs(h.x), std::fabs(h.y), std::fabs(h.z)};
    // Columns of the rotation matrix.
    const Quaternion& q = pose.rotation;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z, xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    out.axis[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
    out.axis[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
    out.axis[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
    out.FinishBounds();
}

void CapsuleCollider::WorldShape(const Pose& pose, Shape& out) const {
    int d = std::clamp(direction, 0, 2);
    Vector3 s{std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)};
    // The radius follows the larger scale of the two axes across the capsule.
    float across = std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
    out.kind = Shape::Kind::Capsule;
    out.center = pose.TransformPoint(center);
    out.radius = std::fabs(radius) * across;
    // Half the distance between the cap centres: height 2 and radius 0.5 unscaled give 0.5. A
    // height of 0.8 would give -0.1, so it becomes 0 and both ends meet.
    float halfLen = std::max(0.0f, std::fabs(height) * s[d] * 0.5f - out.radius);
    Vector3 local;
    local[d] = 1;
    Vector3 ax = pose.rotation * local;
    out.a = out.center - ax * halfLen;
    out.b = out.center + ax * halfLen;
    out.FinishBounds();
}

}  // namespace engine
