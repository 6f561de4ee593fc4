#pragma once
// Base of the collider components. A collider takes part in physics while it is enabled and its
// object is active; it registers itself with the world's Physics system then. Shape values are
// in the object's local space (world units before scale) and may change at any time: every
// physics step reads them afresh.
#include "engine/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

namespace engine {

class Rigidbody;
class Physics;

class Collider : public Component {
public:
    // A trigger reports overlaps and blocks nothing.
    bool isTrigger = false;

    // The rigid body on this object or the nearest ancestor, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned bounds, from the current transform.
    Bounds bounds() const;

    // The world-space shape at the given pose (engine-internal).
    virtual void WorldShape(const Pose& pose, Shape& out) const = 0;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics;
    int physics_index_ = -1;  // slot in the Physics registry while registered
};

}  // namespace engine
