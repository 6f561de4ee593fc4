/*
 * Lets an animal roam its rectangle and run from the player. Oninit copies the bounds and finds
 * the player, OnEnter puts the agent on the navigation mesh and picks a first goal, and OnUpdate
 * decides at intervals between fleeing and roaming. Goals go through WalkNear, which moves them to
 * the nearest mesh point.
 */
#include "animals/RandomRunning.h"

#include <algorithm>

#include "animals/HuntBehaviour.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

void RandomRunning::Oninit(HuntBehaviour& host) {
    host_ = &host;
    herdNVAgent = host.agent;
    self = &host.transform();
    areaXpositive = host.areaXpositive;
    areaZpositive = host.areaZpositve;
    areaXNegative = host.areaXNegative;
    areaZNegative = host.areaZNegative;
    GameManager* hub = GameManager::instance.get();
    PlayerController* pc = hub ? hub->playerController.get() : nullptr;
    // Looked up only here; with no player, OnUpdate picks no further goals after the first one
    // from OnEnter.
    player = pc ? &pc->transform() : nullptr;
}

void RandomRunning::OnEnter(HuntBehaviour& host) {
    host_ = &host;
    if (!herdNVAgent) herdNVAgent = host.agent;
    engine::NavMeshAgent* agent = herdNVAgent.get();
    if (!agent) return;
    if (!agent->enabled()) agent->set_enabled(true);
    // An agent that is off the mesh cannot take a destination, so it is first warped to the
    // nearest mesh point in range.
    if (!agent->isOnNavMesh()) {
        engine::NavMeshHit hit;
        if (!engine::NavMesh::Current().SamplePosition(host.transform().position(), navmeshSampleMaxDistance,
                                                       engine::NavMesh::AllAreas, hit))
            return;  // stays put until it is entered again
        agent->Warp(hit.position);
    }
    agent->speed = host.speed;
    agent->angularSpeed = 500;
    agent->updateRotation = true;
    agent->set_isStopped(false);
    // Zero makes the first OnUpdate decide at once.
    _nextCheckTime = 0;
    SetDestinationToRandom();
}

// False means that there is no agent or no mesh near the point, and the current path is then left
// as it is.
bool RandomRunning::WalkNear(engine::Vector3 point) {
    engine::NavMeshAgent* agent = herdNVAgent.get();
    engine::NavMeshHit hit;
    if (!agent || !engine::NavMesh::Current().SamplePosition(point, navmeshSampleMaxDistance,
                                                             engine::NavMesh::AllAreas, hit))
        return false;
    agent->set_isStopped(false);
    agent->SetDestination(hit.position);
    return true;
}

void RandomRunning::SetDestinationToRandom() {
    const engine::Transform* me = self.get();
    if (!me) return;
    const float x = engine::Random::Range(areaXNegative, areaXpositive);
    const float z = engine::Random::Range(areaZNegative, areaZpositive);
    WalkNear({x, me->position().y, z});
}

engine::Vector3 RandomRunning::GetFleePoint(engine::Vector3 playerPos) const {
    const engine::Transform* me = self.get();
    if (!me) return playerPos;
    const engine::Vector3 at = me->position();
    engine::Vector3 away{at.x - playerPos.x, 0, at.z - playerPos.z};
    // With the player almost on top of the animal the difference has no usable direction, so it
    // runs the way it faces.
    if (away.sqrMagnitude() < 0.001f) away = me->forward();
    away = away.normalized();
    const float dx = away.x, dz = away.z;
    const float r = engine::Random::Range(-2.0f, 2.0f);
    // (-dz, dx) is the sideways direction, so r shifts the goal by up to 2 units. Player at (0,
    // 0), animal at (3, 4), a fleeDistance of 10 and r = 1 give x = 3 + 6 - 0.8 = 8.2 and z = 4 +
    // 8 + 0.6 = 12.6.
    float x = at.x + dx * fleeDistance - dz * r;
    float z = at.z + dz * fleeDistance + dx * r;
    // std::clamp needs its low bound first, so min and max allow for bounds entered in either
    // order.
    x = std::clamp(x, std::min(areaXNegative, areaXpositive), std::max(areaXNegative, areaXpositive));
    z = std::clamp(z, std::min(areaZNegative, areaZpositive), std::max(areaZNegative, areaZpositive));
    return {x, at.y, z};
}

void RandomRunning::OnUpdate() {
    const engine::Transform* me = self.get();
    if (!me) return;
    const float now = static_cast<float>(me->gameObject().world().time());
    if (now < _nextCheckTime) return;
    _nextCheckTime = now + repathCooldown;
    engine::NavMeshAgent* agent = herdNVAgent.get();
    const engine::Transform* target = player.get();
    if (!target || !agent || !agent->enabled() || !agent->isOnNavMesh()) return;
    if (engine::Vector3::Distance(me->position(), target->position()) > detectionRadius) {
        // Outside the detection radius a walk in progress is finished before a new goal is picked.
        if (agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance + 0.05f) return;
        SetDestinationToRandom();
        return;
    }
    // A flee point with no mesh nearby falls back to a random goal.
    if (!WalkNear(GetFleePoint(target->position()))) SetDestinationToRandom();
}

void RandomRunning::OnExit() {
    engine::NavMeshAgent* agent = herdNVAgent.get();
    if (!agent || !agent->enabled() || !agent->isOnNavMesh()) return;
    agent->ResetPath();
    agent->set_isStopped(true);
}
