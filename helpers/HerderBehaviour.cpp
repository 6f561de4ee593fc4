/*
 * Runs a herder as a three-step loop, one step per onUpdate: free walks to rest and looks for an
 * animal, pickItem collects animals until the herd is full or none is offered, and dropItem waits
 * at the drop point until the herd has been emptied from outside. onEnter must run first, since
 * the steps work on the agent, points and herd it copies from the helper. currTask is also what
 * HerderHelperManager watches to learn that a booking is over.
 */
#include "helpers/HerderBehaviour.h"

#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "engine/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/playerHerdControl.h"

void HerderBehaviour::onEnter(Helper& baseClass) {
    host_ = &baseClass;
    nvAgent = baseClass.nvAgent;
    dropPoint = baseClass.dropPoint;
    restPoint = baseClass.restPoint;
    typeToHerd = baseClass.typeToHerd;
    herdController = baseClass.GetComponent<playerHerdControl>();
}

void HerderBehaviour::SetAnimal(AnimalType, int) {}

void HerderBehaviour::onUpdate() {
    switch (currTask) {
        case Helper::HelperTask::free:
            Free();
            break;
        case Helper::HelperTask::pickItem:
            Pick();
            break;
        case Helper::HelperTask::dropItem:
            Drop();
            break;
        case Helper::HelperTask::seeding:
            break;
    }
}

void HerderBehaviour::GoTo(const engine::Ref<engine::Transform>& point) {
    if (engine::NavMeshAgent* agent = nvAgent.get(); agent && point) agent->SetDestination(point->position());
}

HerdBehavior* HerderBehaviour::Available() const {
    GameManager* hub = GameManager::instance.get();
    const herdTracker* tracker = hub ? hub->herdManager.get() : nullptr;
    return tracker ? tracker->GetAvailableHerdForHerding(typeToHerd) : nullptr;
}

int HerderBehaviour::HerdCount() const {
    const playerHerdControl* h = herdController.get();
    return h ? static_cast<int>(h->herds.size()) : 0;
}

void HerderBehaviour::Free() {
    GoTo(restPoint);
    // Without a herd of its own, or room in it (a herd size of 0 before the registry writes one),
    // the herder has nowhere to put an animal and keeps resting.
    if (!herdController || HerdCount() >= herdController->maxHeadCount) return;
    if (HerdBehavior* next = Available()) {
        herd = next;
        currTask = Helper::HelperTask::pickItem;
    }
}

void HerderBehaviour::Pick() {
    playerHerdControl* own = herdController.get();
    if (!own) {
        currTask = Helper::HelperTask::free;
        return;
    }
    // With no animal in hand the herder asks for the next one, and the walk begins on the
    // following update. If none is offered, it leaves with a partial load of one or more, or goes
    // back to rest with none.
    if (!herd) {
        if (HerdBehavior* next = Available()) {
            herd = next;
        } else {
            currTask = HerdCount() >= 1 ? Helper::HelperTask::dropItem : Helper::HelperTask::free;
        }
    } else if (herd->canHerd()) {
        engine::NavMeshAgent* agent = nvAgent.get();
        const engine::Vector3 at = herd->transform().position();
        if (agent && agent->hasPath()) {
            // The destination is renewed while the path is long, so the herder follows a moving
            // animal. remainingDistance measures to the end of the path, which the animal may have
            // left, so the real distance is checked as well before taking it.
            if (agent->remainingDistance() > kReach) {
                agent->SetDestination(at);
            } else if (engine::Vector3::Distance(host_->transform().position(), at) < kReach) {
                own->herdForHerder(*herd);
            }
        } else if (agent) {
            agent->SetDestination(at);
        }
    } else {
        // An animal that can no longer be herded is let go; the next update asks for another.
        herd.reset();
    }
    // Checked after each branch above: with maxHeadCount 3, a third animal in the herd ends the
    // collecting.
    if (HerdCount() >= own->maxHeadCount) {
        herd.reset();
        currTask = Helper::HelperTask::dropItem;
    }
    // Noted on the update that starts the delivery, because Drop finishes when the count is back
    // at 0 and could no longer tell a full trip from an empty one.
    if (currTask == Helper::HelperTask::dropItem) delivering_ = HerdCount();
}

void HerderBehaviour::Drop() {
    GoTo(dropPoint);
    if (HerdCount() > 0) return;
    currTask = Helper::HelperTask::free;
    // Only a trip that brought animals counts (a herd size of 0 turns back empty-handed).
    if (delivering_ > 0)
        if (AchievementManager* a = AchievementManager::Get()) a->ProgressAchievement("Dream Team", 1, 0);
    delivering_ = 0;
}
