/*
 * Keeps a herded animal at its herd point, switching between two ways of moving. Oninit collects
 * the agent, animator and player body, OnEnter must then run to set the point and the starting
 * target, and OnUpdate does the moving, turning and animating. Without a host or a point OnUpdate
 * does nothing, while a missing agent or animator only drops its own part.
 */
#include "animals/HerdingBehavior.h"

#include "animals/HerdBehavior.h"
#include "core/GameManager.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

namespace {

engine::Rigidbody* PlayerBody() {
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    return player ? player->GetRigidbody() : nullptr;
}

}  // namespace

void HerdingBehavior::Oninit(HerdBehavior& host) {
    host_ = &host;
    herdNVAgent = host.agent;
    herdAnimator = host.HerdAnimator;
    playerRB = PlayerBody();
}

void HerdingBehavior::OnEnter(HerdBehavior& host) {
    host_ = &host;
    if (!herdNVAgent) herdNVAgent = host.agent;
    // The smoothed target starts at the animal itself, so it glides to the point from there and
    // not from where an earlier herding left it.
    targetPosition = host.transform().position();
    herdingPoint = host.herdingPoint;
    isHerder = host.isHerder;
    if (engine::NavMeshAgent* agent = herdNVAgent.get()) {
        agent->set_enabled(true);
        agent->speed = host.herdingSpeed;
        agent->angularSpeed = 0;  // this state turns the animal itself
        speed = agent->speed;
    }
    if (isHerder)
        if (engine::Animator* anim = herdAnimator.get()) anim->SetFloat("speed", 1);
}

void HerdingBehavior::OnUpdate() {
    const engine::Transform* point = herdingPoint.get();
    if (!host_ || !point) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = host_->transform();
    const engine::Vector3 goal = point->position();
    // The share of the gap closed grows with frame time: 0.02 s closes 0.4 of it, and from 0.05 s
    // on the clamp puts the target exactly on the point instead of past it.
    targetPosition = engine::Vector3::Lerp(targetPosition, goal, engine::Mathf::Clamp01(20 * dt));

    const engine::Vector3 offset = goal - self.position();
    const float d = offset.magnitude();
    const engine::Vector3 direction = d > 0.00001f ? offset / d : engine::Vector3::zero();
    if (d > 2) {
        self.set_rotation(
            engine::Quaternion::Slerp(self.rotation(), engine::Quaternion::LookRotation(direction), 5 * dt));
        smoothinMovement = true;
    } else {
        self.set_rotation(engine::Quaternion::Slerp(self.rotation(), point->rotation(), 5 * dt));
    }

    engine::NavMeshAgent* agent = herdNVAgent.get();
    // Between 0.5 and 2 units the earlier mode stays, which prevents flicker at one limit. An
    // animal that falls 3 units behind still walks at 1 and stops walking at 0.4; drifting back to
    // 1.5 does not restart the walk.
    if (d < 0.5f) smoothinMovement = false;
    if (smoothinMovement) {
        if (agent) agent->SetDestination(goal);
    } else if (agent) {
        // Set at the target: a path left from roaming or from the walk up must not pull it away.
        if (agent->hasPath()) agent->ResetPath();
        agent->set_nextPosition(targetPosition);
    }

    // Tried again here because the player may not have existed at Oninit.
    if (!playerRB) playerRB = PlayerBody();
    if (!isHerder)
        if (engine::Animator* anim = herdAnimator.get()) {
            const engine::Rigidbody* body = playerRB.get();
            anim->SetFloat("speed", body && body->velocity.magnitude() > 0.085f ? 1.0f : 0.0f);
        }
}
