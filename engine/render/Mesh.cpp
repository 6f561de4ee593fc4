/*
 * Empties a mesh's arrays and computes the box around its vertices, which goes stale until
 * RecalculateBounds is called again.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    triangles_.clear();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a vertex rather than zero keeps the origin out of the box.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
