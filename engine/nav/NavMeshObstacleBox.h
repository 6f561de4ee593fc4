#pragma once
// A box carved out of the navigation mesh when it is built (fences, buildings, troughs).
// The footprint follows the object's position, rotation about y and scale.
#include "engine/Math.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class NavMeshObstacleBox : public NavMeshSource {
  public:
    Vector3 center;                  // local offset of the box's middle
    Vector3 size{1.0f, 1.0f, 1.0f};  // local extent (world units before scale)
};

}  // namespace engine
