#pragma once
// The answer of NavMesh::SamplePosition.
#include "engine/Math.h"

namespace engine {

struct NavMeshHit {
    bool hit = false;
    Vector3 position;    // the nearest mesh point (world units)
    float distance = 0;  // from the sampled point to position (world units)
    int mask = 0;        // area mask bit of the polygon found (1 << area)
};

}  // namespace engine
