#include "animals/FeedingManager.h"

#include "core/NotBuiltYet.h"

void FeedingManager::manualStart() {
    NotBuiltYet("FeedingManager.manualStart");
}
