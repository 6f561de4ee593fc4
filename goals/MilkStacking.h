#pragma once
// Main step: pick up a milk bottle at the tutorial milk table; the counter orders one bottle.
#include <string>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class CustomerHandler;

class MilkStacking : public TutorialTask {
  public:
    engine::Ref<engine::Transform> previewPoint, tablePoint;
    engine::Ref<engine::GameObject> targetPointArrow, dropIcon;
    engine::Ref<CustomerHandler> customerHandler;
    std::string pickMilkBottleSprite = "pickMilkBottleIcon";

    engine::Routine UpdateRoutine() override;
    void Enter() override;
    // The first column of the player's carried stack holds an item.
    static bool PlayerHoldsBottle();
};
