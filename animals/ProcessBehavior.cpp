/*
 * Caches the bird's agent on init and, on entry, gives it the host's milkingSpeed and a fixed turn
 * rate.
 */
#include "animals/ProcessBehavior.h"

#include "animals/AutoHerdBehavior.h"
#include "engine/nav/NavMeshAgent.h"

void ProcessBehavior::Oninit(AutoHerdBehavior& host) {
    autoHerdNVAgent = host.agent;
    autoHerdBehavior = &host;
}

void ProcessBehavior::OnEnter(AutoHerdBehavior& host) {
    if (engine::NavMeshAgent* agent = autoHerdNVAgent.get()) {
        agent->speed = host.milkingSpeed;
        agent->angularSpeed = 500;
    }
}
