#pragma once
// A body the physics step moves. Kinematic bodies move only by their transform (code, tweens,
// agents) but still count as a body for trigger pairs. Other bodies integrate velocity and
// gravity each fixed step, slide along static solid colliders (non-trigger colliders without a
// body) and rest on the ground plane y = 0. Units: world units, seconds, kilograms, radians.
// A disabled Rigidbody component is no body at all: not simulated and attached to no collider.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Freezes, in world axes.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

class Rigidbody final : public Component {
  public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;             // kg
    float drag = 0.0f;             // linear damping, 1/s
    float angularDamping = 0.05f;  // 1/s
    int constraints = RigidbodyConstraints::None;

    Vector3 velocity;         // world units per second
    Vector3 angularVelocity;  // radians per second, world axes

    // Applied at the next fixed step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A push away from centre that falls off linearly to nothing at radius; upwardsModifier lowers
    // the apparent centre so the push also lifts.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class Physics;
    Vector3 force_;    // N, integrated over the step
    Vector3 impulse_;  // velocity change to apply, units/s
    int physics_index_ = -1;
};

}  // namespace engine
