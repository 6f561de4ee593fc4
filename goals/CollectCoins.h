#pragma once
// Main step: walk onto the tutorial counter's coin pile until it is empty. The pile pays by itself.
#include <string>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class CollectCoins : public TutorialTask {
  public:
    engine::Ref<engine::Transform> coinsCollectionTransform, previewPoint;
    engine::Ref<engine::GameObject> targetPointArrow;
    std::string collectCoins = "collectCoinsIcon";

    void Enter() override;
    engine::Routine UpdateRoutine() override;
};
