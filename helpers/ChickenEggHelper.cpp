/*
 * A small state machine that onUpdate drives through resting, collecting and delivering. CheckEggs
 * chooses the phase and the destination from the eggs in the yard and the load carried. This code
 * moves no eggs itself: it notices pick-up and unloading only through the stack's count.
 */
#include "helpers/ChickenEggHelper.h"

#include "animals/ChickenAreaController.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/StackHandler.h"

void ChickenEggHelper::onEnter(Helper& baseClass) {
    nvAgent = baseClass.nvAgent;
    dropPoint = baseClass.dropPoint;
    restPoint = baseClass.restPoint;
    currentStack = baseClass.stackHandler;
    vacum = baseClass.vacume;
    if (GameManager* hub = GameManager::instance.get()) chickenAreaController = hub->newChickenController;
    CheckEggs();
    // CheckEggs may already have chosen a phase and a destination. Going back to free makes the
    // first update hide the vacuum and choose again.
    currTask = Helper::HelperTask::free;
}

// Takes the first egg in list order, not the nearest, and skips empty entries. Null means there is
// no yard or no egg.
engine::GameObject* ChickenEggHelper::FirstEgg() const {
    const ChickenAreaController* yard = chickenAreaController.get();
    if (!yard) return nullptr;
    for (const auto& egg : yard->eggsPosition)
        if (egg) return egg.get();
    return nullptr;
}

void ChickenEggHelper::ShowVacuum(bool on) {
    if (engine::GameObject* v = vacum.get(); v && v->activeSelf() != on) v->SetActive(on);
}

void ChickenEggHelper::GoTo(engine::Vector3 at) {
    if (engine::NavMeshAgent* agent = nvAgent.get()) agent->SetDestination(at);
}

void ChickenEggHelper::CheckEggs() {
    const StackHandler* stack = currentStack.get();
    engine::GameObject* egg = FirstEgg();
    // With a limit of 5 and an egg in the yard, a load of 3 goes on collecting and a load of 5
    // goes to the drop point. With no egg left, a load of 2 is delivered and a load of 0 rests.
    if (egg && stack && stack->stackCount < stack->maxPickAmount) {
        currTask = Helper::HelperTask::pickItem;
        GoTo(egg->transform().position());
    } else if (stack && stack->stackCount >= 1) {
        currTask = Helper::HelperTask::dropItem;
        if (dropPoint) GoTo(dropPoint->position());
    } else {
        currTask = Helper::HelperTask::free;
    }
}

void ChickenEggHelper::onUpdate() {
    switch (currTask) {
        case Helper::HelperTask::free:
            ShowVacuum(false);
            // The rest point comes first, so that a destination chosen by CheckEggs replaces it in
            // the same update. In the reverse order the helper would walk to rest while in the
            // collecting phase.
            if (restPoint) GoTo(restPoint->position());
            CheckEggs();
            break;
        case Helper::HelperTask::pickItem: {
            ShowVacuum(true);
            const engine::NavMeshAgent* agent = nvAgent.get();
            // Keeps its target while it has a path and an egg remains; otherwise it chooses again.
            if (!(agent && agent->hasPath() && FirstEgg())) CheckEggs();
            break;
        }
        case Helper::HelperTask::dropItem:
            ShowVacuum(false);
            // New eggs do not interrupt a delivery. Leaving the phase here makes each emptied load
            // count once for the achievement.
            if (currentStack && currentStack->stackCount == 0) {
                if (AchievementManager* a = AchievementManager::Get())
                    a->ProgressAchievement("Dream Team", 1, 0);
                currTask = Helper::HelperTask::free;
            }
            break;
        case Helper::HelperTask::seeding:
            break;
    }
}
