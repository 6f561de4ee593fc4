#include "animals/ProcessAreaController.h"

#include "core/SaveManagerLinks.h"
#include "engine/GameObject.h"

bool ProcessAreaController::isOperatable() const {
    switch (animalType) {
        case AnimalType::chicken:
            return SaveManagerLinks::AreaUnlockStatus(mapArea::chickenArea) == 1;
        case AnimalType::sheep:
            return SaveManagerLinks::AreaUnlockStatus(mapArea::sheepArea) == 1;
        case AnimalType::ostrich:
            return SaveManagerLinks::AreaUnlockStatus(mapArea::OstrichArea) == 1;
        default:
            return false;
    }
}

void ProcessAreaController::manualStart() {
    gameObject().SetActive(true);
}
