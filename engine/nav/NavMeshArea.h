#pragma once
// Marks the walkable mesh inside a box as one area type, so that agents and queries can include
// or exclude it by mask bit (1 << area). Area indices run 0..15; ground is area 0 unless its
// surface says otherwise.
#include "engine/Math.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class NavMeshArea : public NavMeshSource {
  public:
    Vector3 center;                  // local offset of the box's middle
    Vector3 size{1.0f, 1.0f, 1.0f};  // local extent (world units before scale)
    int area = 3;                    // herd pens use area 3: mask 8
};

}  // namespace engine
