/*
 * Moves a helper back and forth between two points, where the fill of its carried stack alone
 * decides when it turns round.
 */
#include "helpers/StorerBehaviour.h"

#include <string>
#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/StackHandler.h"

void StorerBehaviour::onEnter(Helper& baseClass) {
    nvAgent = baseClass.nvAgent;
    pickPoint = baseClass.pickPoint;
    dropPoint = baseClass.dropPoint;
    helperStack = baseClass.stackHandler;

    std::string absent;
    for (const auto& [name, present] : {std::pair<const char*, bool>{"agent", bool(nvAgent)},
                                        {"carried stack", bool(helperStack)},
                                        {"pick point", bool(pickPoint)},
                                        {"drop point", bool(dropPoint)}})
        if (!present) absent += absent.empty() ? name : std::string(", ") + name;
    if (!absent.empty()) {
        // onUpdate uses helperStack without testing it, so this flag has to stop it whenever a
        // reference is absent.
        missing_ = true;
        engine::Debug::LogWarning(baseClass.gameObject().name + ": shuttle without " + absent +
                                  "; it stands still");
    }
}

void StorerBehaviour::GoTo(const engine::Ref<engine::Transform>& point) {
    if (engine::NavMeshAgent* agent = nvAgent.get(); agent && point) agent->SetDestination(point->position());
}

void StorerBehaviour::onUpdate() {
    if (missing_) return;
    switch (currTask) {
        case Helper::HelperTask::pickItem:
            // The destination is set again on each update, also while it stands there waiting. It
            // leaves only once the stack takes no more: with a limit of 4, a load of 3 keeps it
            // here.
            GoTo(pickPoint);
            if (!helperStack->canStore()) currTask = Helper::HelperTask::dropItem;
            break;
        case Helper::HelperTask::dropItem:
            GoTo(dropPoint);
            // Likewise it turns back only when the last piece is gone.
            if (!helperStack->canPick()) currTask = Helper::HelperTask::pickItem;
            break;
        default:
            break;
    }
}
