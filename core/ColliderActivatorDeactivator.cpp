/*
 * Runs a short on-off-on cycle of one collider as a routine started by each enable, leaving the
 * collider on after 1.3 s.
 */
#include "core/ColliderActivatorDeactivator.h"

#include "engine/physics/Collider.h"

void ColliderActivatorDeactivator::OnEnable() {
    StartRoutine(ReArm());
}

engine::Routine ColliderActivatorDeactivator::ReArm() {
    Set(true);
    co_await engine::WaitSeconds(kOnSeconds);
    Set(false);
    co_await engine::WaitSeconds(kOffSeconds);
    Set(true);
}

void ColliderActivatorDeactivator::Set(bool on) {
    if (engine::Collider* c = col.get()) c->set_enabled(on);
}
