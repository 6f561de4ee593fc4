/*
 * Walks the registered birds afresh on each call and skips entries whose bird is gone or locked,
 * so neither result depends on a cached count.
 */
#include "animals/AutoHerdTracker.h"

#include "animals/AutoHerdBehavior.h"

int AutoHerdTracker::GetUnlockedAnimalCount(AnimalType animalType) const {
    int n = 0;
    for (const auto& ref : allHerds)
        if (const AutoHerdBehavior* b = ref.get(); b && !b->isLocked && b->animalType == animalType) ++n;
    return n;
}

void AutoHerdTracker::AutofedAll() {
    for (const auto& ref : allHerds)
        if (AutoHerdBehavior* b = ref.get(); b && !b->isLocked && !(b->isFed && b->isWatered)) b->SetForceFed();
}
