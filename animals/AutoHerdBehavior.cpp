#include "animals/AutoHerdBehavior.h"

#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"

void AutoHerdBehavior::setHungry(bool savePref) {
    isFed = isWatered = false;
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->setAnimalState(animalID, 0, animalType, savePref);
}

void AutoHerdBehavior::setFeedingBehavior() {
    NotBuiltYet("AutoHerdBehavior.setFeedingBehavior");
}
