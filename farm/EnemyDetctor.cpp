/*
 * Holds at most one target: while it is set, Detect only measures its distance, so a new search
 * waits for a call after the drop.
 */
#include "farm/EnemyDetctor.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void EnemyDetctor::Detect() {
    if (engine::Transform* t = target.get()) {
        if ((t->position() - transform().position()).magnitude() > outRange) target.reset();
        return;
    }
    std::array<engine::Collider*, 32> hits{};
    const int n = engine::Physics::current().OverlapSphere(transform().position(), range, hits, targetLayer);
    if (n > 0) target = &hits[0]->transform();
}
