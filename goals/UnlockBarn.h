#pragma once
// Main step, the last: buy the first single-hump camel area. From the purchase on the tutorial
// counts as complete; the step still waits for the purchase's reward claim and a level-up.
#include <string>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class BuyWithCoin;

class UnlockBarn : public TutorialTask {
  public:
    engine::Ref<BuyWithCoin> objectsToShow;  // the camel area's buy zone
    engine::Ref<engine::Transform> barnUnlockTransform, previewPoint;
    engine::Ref<engine::GameObject> targetPointArrow;
    std::string unLockCamelSprite = "unlockCamelIcon";
    bool m_sellingArea = false;  // the reward popup was claimed
    bool levelUp = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;
};
