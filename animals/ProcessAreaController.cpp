#include "animals/ProcessAreaController.h"

#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"

bool ProcessAreaController::isOperatable() const {
    mapArea area;
    switch (animalType) {
        case AnimalType::chicken:
            area = mapArea::chickenArea;
            break;
        case AnimalType::sheep:
            area = mapArea::sheepArea;
            break;
        case AnimalType::ostrich:
            area = mapArea::OstrichArea;
            break;
        default:
            return false;
    }
    GameSavedDataManager* saves = GameSavedDataManager::Get("ProcessAreaController");
    return saves && saves->GetAreaUnlockStatus(area) == 1;
}

void ProcessAreaController::manualStart() {
    gameObject().SetActive(true);
}
