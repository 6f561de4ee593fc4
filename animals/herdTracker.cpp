#include "animals/herdTracker.h"

#include "animals/HerdBehavior.h"

HerdBehavior* herdTracker::GetAvailableHerdForHerding(AnimalType herdType) const {
    for (const auto& h : allHerds)
        if (h && h->animalType == herdType && h->canHerd()) return h.get();
    return nullptr;
}

int herdTracker::GetUnlockedAnimalCount(AnimalType animalType) const {
    int n = 0;
    for (const auto& h : allHerds) n += (h && h->animalType == animalType && !h->isLocked) ? 1 : 0;
    return n;
}
