#pragma once
// The result of a path query: a status and the corner points (world units) from start to end.
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // the end lies on the mesh and is reached
    PathPartial,   // the end was off the mesh or unreachable: the path ends at the nearest reachable point
    PathInvalid,   // no path (start off the mesh, no mesh)
};

class NavMeshPath {
  public:
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;  // start first, end last

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Sum of the corner-to-corner distances (world units).
    float Length() const {
        float total = 0;
        for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
        return total;
    }
};

}  // namespace engine
