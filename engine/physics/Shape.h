#pragma once
// World-space collision shapes and the geometry on them (engine-internal, shared by colliders,
// the physics system and particles). Units are world units.
#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Transform;

// A transform's world position, rotation and lossy scale, found in one walk of the parent chain.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    static Pose Of(const Transform& t);
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
};

struct Shape {
    enum class Kind { Sphere, Box, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 center;    // sphere and box centre; capsule mid-point
    float radius = 0;  // sphere and capsule
    Vector3 half;      // box half extents along its axes
    Vector3 axis[3];   // box axes (unit)
    Vector3 a, b;      // capsule segment ends
    Bounds aabb;

    void FinishBounds();
};

namespace geom {

// Closest point on the segment [a, b] to p.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b);
// Closest point of a box shape to p; inside tells whether p lies within it.
Vector3 ClosestOnBox(const Shape& box, Vector3 p, bool* inside = nullptr);

// True when the shapes overlap. When normal and depth are given they receive the direction to push
// a out of b (unit) and by how far.
bool Contact(const Shape& a, const Shape& b, Vector3* normal = nullptr, float* depth = nullptr);

// First entry of the ray origin + dir * t (dir unit) into the shape for 0 <= t <= maxT. A ray that
// starts inside the shape does not hit it.
bool Ray(const Shape& s, Vector3 origin, Vector3 dir, float maxT, float* t, Vector3* normal);

}  // namespace geom
}  // namespace engine
