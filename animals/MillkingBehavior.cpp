/*
 * Walks an animal through the queue of its area, sheep to shearing and the rest to milking.
 * OnEnter copies the area's queue points and heads for the last one; OnUpdate then follows the
 * host's milkPointIndex forward and, at the front, asks the area to dequeue. Once the area sets
 * herdingPoint, that target replaces the queue. Points added to the area later are not seen until
 * the next OnEnter.
 */
#include "animals/MillkingBehavior.h"

#include <algorithm>

#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

MilkingAreaController* Milking() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->milkingAreaController.get() : nullptr;
}

SheepAreaController* Shearing() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->SheeringAreaController.get() : nullptr;
}

bool IsSheep(const HerdBehavior& h) {
    return h.animalType == AnimalType::sheep;
}

}  // namespace

void MillkingBehavior::Oninit(HerdBehavior& host) {
    herdBehavior = &host;
    herdNVAgent = host.agent;
}

void MillkingBehavior::OnEnter(HerdBehavior& host) {
    herdBehavior = &host;
    // Picks up the agent here if the host had none yet at Oninit.
    if (!herdNVAgent) herdNVAgent = host.agent;
    engine::NavMeshAgent* agent = herdNVAgent.get();
    if (agent) {
        const GameSavedDataManager* save = GameSavedDataManager::Get();
        // Until the tutorial is over the milking walk keeps the tutorial's pace.
        agent->speed = save && save->tutorialCompleted() == 1 ? host.milkingSpeed : 1;
        agent->angularSpeed = 500;
    }
    wayPoints.clear();
    if (IsSheep(host)) {
        if (SheepAreaController* area = Shearing()) wayPoints = area->QueuePoints;
    } else if (MilkingAreaController* area = Milking()) {
        wayPoints = area->waitPointTransform;
    }
    // Starts at the back: 4 points give index 3, and an empty queue gives -1.
    currentPoint = static_cast<int>(wayPoints.size()) - 1;
    if (agent && !wayPoints.empty())
        if (const engine::Transform* back = wayPoints.back().get()) agent->SetDestination(back->position());
}

void MillkingBehavior::OnUpdate() {
    HerdBehavior* host = herdBehavior.get();
    engine::NavMeshAgent* agent = herdNVAgent.get();
    if (!host || !agent) return;
    // Sent to a station or the exit by the area.
    if (const engine::Transform* sent = host->herdingPoint.get()) {
        // Set only without a path, so a walk under way is not planned again on every update.
        if (!agent->hasPath()) agent->SetDestination(sent->position());
        return;
    }
    const bool sheep = IsSheep(*host);
    // Covers the front and also the -1 of an empty queue. The request is repeated on each update
    // until the area sends the animal on.
    if (currentPoint <= 0) {
        // Turns the animal to the front point's heading once it has practically stopped; the 0.05
        // allows for a halt slightly outside the stopping distance.
        if (host->milkPointIndex == 0 && !wayPoints.empty() && !agent->pathPending() &&
            agent->remainingDistance() <= agent->stoppingDistance + 0.05f)
            if (const engine::Transform* front = wayPoints.front().get())
                host->transform().set_eulerAngles({0, front->eulerAngles().y, 0});
        if (sheep) {
            if (SheepAreaController* area = Shearing()) area->dequeueSheep();
        } else if (MilkingAreaController* area = Milking()) {
            area->dequeueCamel();
        }
        return;
    }
    if (wayPoints.empty()) return;
    // An index beyond the copied points waits at the last one: index 5 with 4 points gives 3.
    const int target = std::clamp(host->milkPointIndex, 0, static_cast<int>(wayPoints.size()) - 1);
    if (currentPoint != target) {
        currentPoint = target;
        if (const engine::Transform* p = wayPoints[static_cast<size_t>(target)].get())
            agent->SetDestination(p->position());
    }
    // Without a path the destination is issued again, and an index larger than the queue makes the
    // area renumber: with 2 animals queued, index 3 triggers updateQueue.
    if (currentPoint == target && !agent->hasPath()) {
        if (const engine::Transform* p = wayPoints[static_cast<size_t>(target)].get())
            agent->SetDestination(p->position());
        if (sheep) {
            SheepAreaController* area = Shearing();
            if (area && static_cast<int>(area->herdInQueue.size()) < host->milkPointIndex)
                area->updateQueue();
        } else {
            MilkingAreaController* area = Milking();
            if (area && static_cast<int>(area->herdInQueue.size()) < host->milkPointIndex)
                area->updateQueue();
        }
    }
}
