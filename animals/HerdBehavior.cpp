#include "animals/HerdBehavior.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"
#include "engine/nav/NavMeshAgent.h"

void HerdBehavior::HerdingBehavior::OnUpdate() {
    NotBuiltYet("HerdingBehavior.OnUpdate (following the herd point)");
}

void HerdBehavior::SetHerdingBehavior(engine::Transform* followPoint, bool isHerder) {
    herdingPoint = followPoint;
    if (isHerder) {
        const auto* agent = GetComponent<engine::NavMeshAgent>();
        herdingSpeed = (agent ? agent->speed : 0) + 10;
    } else if (GameManager* hub = GameManager::instance.get()) {
        herdingSpeed = hub->gameValues->playerMovementSpeed + 10;
    }
    currentState = HerdState::herding;
}

void HerdBehavior::SetFreeBehavior() {
    currentState = HerdState::free;
    herdingPoint.reset();
    isFed = true;
    NotBuiltYet("HerdBehavior.SetFreeBehavior (roaming)");
}

void HerdBehavior::setHungry(bool savePref) {
    isFed = isWatered = false;
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->setAnimalState(camelID, 0, animalType, savePref);
}

void HerdBehavior::setFeedingBehavior() {
    NotBuiltYet("HerdBehavior.setFeedingBehavior (walking to a trough)");
}
