/*
 * Keeps the middle and half the size and derives corners when asked, so changing center moves the
 * whole box.
 */
#pragma once
// An axis-aligned box in world units.
#include <algorithm>

#include "engine/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Bounds() = default;
    // Takes the full size, not the extents: a size of 2 on an axis stores 1.
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Touching faces count, so x spans 0..1 and 1..2 overlap if y and z do too.
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
};

}  // namespace engine
