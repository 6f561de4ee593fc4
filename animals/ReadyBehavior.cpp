/*
 * Sends the host's agent to a single random point each time the state is entered, using the agent
 * and box limits that Oninit copied from the host, so Oninit has to run first: without an agent
 * OnEnter does nothing.
 */
#include "animals/ReadyBehavior.h"

#include "animals/AutoHerdBehavior.h"
#include "engine/Random.h"
#include "engine/nav/NavMeshAgent.h"

void ReadyBehavior::Oninit(AutoHerdBehavior& host) {
    autoHerdNVAgent = host.agent;
    areaXpositive = host.areaXpositive;
    areaZpositve = host.areaZpositve;
    areaXNegative = host.areaXNegative;
    areaZNegative = host.areaZNegative;
    autoHerdAnimator = host.herdAnimator;
}

void ReadyBehavior::OnEnter(AutoHerdBehavior& host) {
    engine::NavMeshAgent* agent = autoHerdNVAgent.get();
    if (!agent) return;
    agent->set_enabled(true);
    agent->speed = host.speed;
    agent->angularSpeed = 500;
    const float x = engine::Random::Range(areaXNegative, areaXpositive);
    const float z = engine::Random::Range(areaZNegative, areaZpositve);
    agent->SetDestination({x, 0, z});
}
