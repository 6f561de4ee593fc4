#pragma once
// What a line or ray query hit.
#include "engine/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;  // not owned; valid until the end of the frame
    Vector3 point;                 // world units
    Vector3 normal;                // surface normal at the hit, unit length
    float distance = 0;            // world units from the query's start
};

}  // namespace engine
