#pragma once
// Base of the collider components. A collider takes part in physics while it is enabled and its
// object is active; it registers itself with the world's Physics system then. Shape values are
// in the object's local space (world units before scale) and may change at any time: every
// physics step reads them afresh.
#include <cstdint>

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
    // The shape's own settings, so the physics step can tell when they changed (engine-internal).
    virtual void ShapeParams(float (&out)[8]) const = 0;

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class Physics;
    int physics_index_ = -1;  // slot in the Physics registry while registered
    // Attachment cache: valid while the bodies are unchanged and the parent chain walked to find
    // the body (or to the root) is the same.
    static constexpr int kChainCache = 8;
    mutable const Transform* chain_[kChainCache] = {};
    mutable int chain_len_ = -1;
    mutable uint64_t chain_epoch_ = 0;
    mutable Rigidbody* cached_body_ = nullptr;
};

}  // namespace engine
