#pragma once
// Walkable ground for the navigation mesh: a flat rectangle in the object's local XZ plane,
// centred on center and size.x by size.y world units. Read when the mesh is built.
#include "engine/Math.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class NavMeshSurface : public NavMeshSource {
  public:
    Vector3 center;              // local offset of the rectangle's middle
    Vector2 size{10.0f, 10.0f};  // extent along local x and z (world units)
    int area = 0;                // area index of the ground (mask bit 1 << area)
};

}  // namespace engine
