/*
 * Collects pushes on a body until the physics step uses them, and signs the body in and out of the
 * world's Physics as the component is enabled and disabled. AddForce sorts each push into one of
 * two running sums, so several calls before a step add up.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    float m = mass > 1e-6f ? mass : 1e-6f;
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            force_ += f * m;
            break;
        case ForceMode::Impulse:
            impulse_ += f / m;
            break;
        case ForceMode::VelocityChange:
            impulse_ += f;
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vector3 at = transform().position();
    if (Collider* c = gameObject().GetComponentInChildren<Collider>()) at = c->bounds().center;
    Vector3 from = center - Vector3::up() * upwardsModifier;
    Vector3 d = at - from;
    float dist = (at - center).magnitude();
    if (radius > 0 && dist > radius) return;
    // Strength fades with distance from the true centre, while direction comes from the lowered
    // one. With radius 4 and a body 1 unit away, falloff is 0.75.
    float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
    Vector3 dir = d.sqrMagnitude() > 1e-10f ? d.normalized() : Vector3::up();
    AddForce(dir * (force * falloff), mode);
}

void Rigidbody::OnEnable() {
    gameObject().world().System<Physics>().Register(*this);
}

void Rigidbody::OnDisable() {
    // FindSystem can yield null, and then there is nothing to leave.
    if (Physics* p = gameObject().world().FindSystem<Physics>()) p->Unregister(*this);
}

}  // namespace engine
