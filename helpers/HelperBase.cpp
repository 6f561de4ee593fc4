/*
 * Gives the helpers null-tolerant access to their agent and animator, which Start must fetch
 * first, and one shared time stamp that spaces out their decisions.
 */
#include "helpers/HelperBase.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

// Hashed once, so the per-frame update does not look the parameter up by its text.
const int kSpeed = engine::Animator::StringToHash("speed");
const int kActionIndex = engine::Animator::StringToHash("actionIndex");

}  // namespace

void HelperBase::Start() {
    NvAgent = GetComponent<engine::NavMeshAgent>();
    Anim = GetComponent<engine::Animator>();
}

void HelperBase::Update() {
    engine::Animator* anim = Anim.get();
    if (!anim) return;
    const float speed = anim->GetFloat(kSpeed);
    if (HasPath()) {
        if (speed < 1) anim->SetFloat(kSpeed, 1);
    } else if (speed > 0) {
        anim->SetFloat(kSpeed, 0);
    }
}

bool HelperBase::Throttle(float interval) {
    const float now = LevelTime();
    if (PerformanceOptimizer > now) return false;
    // Counted from now, not from the time that was due, so a long frame causes no burst of
    // decisions. With interval 1, a pass at 10.3 blocks until 11.3. The stamp starts at 0, so the
    // first call passes.
    PerformanceOptimizer = now + interval;
    return true;
}

float HelperBase::LevelTime() const {
    return static_cast<float>(gameObject().world().timeSinceLevelLoad());
}

void HelperBase::GoTo(const engine::Transform* point) {
    engine::NavMeshAgent* agent = NvAgent.get();
    if (agent && point) agent->SetDestination(point->position());
}

void HelperBase::GoTo(engine::Vector3 point) {
    if (engine::NavMeshAgent* agent = NvAgent.get()) agent->SetDestination(point);
}

bool HelperBase::HasPath() const {
    const engine::NavMeshAgent* agent = NvAgent.get();
    return agent && agent->hasPath();
}

void HelperBase::SetActionIndex(float value) {
    if (engine::Animator* anim = Anim.get()) anim->SetFloat(kActionIndex, value);
}
