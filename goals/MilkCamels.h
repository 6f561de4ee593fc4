#pragma once
// The first main step: herd the tutorial camels into the milking station's queue and watch the
// first milking, with the milk table pointed out. The tutorial counter orders one bottle.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class CustomerHandler;
class HerdBehavior;

class MilkCamels : public TutorialTask {
  public:
    std::vector<engine::Ref<HerdBehavior>> camels;
    engine::Ref<engine::GameObject> previewPoint, previewPoint2;
    engine::Ref<engine::Transform> milkAreaPoint, tablePoint;
    engine::Ref<engine::GameObject> targetPointArrow;
    engine::Ref<CustomerHandler> customerHandler;
    std::string milkCamelSprite = "milkCamelIcon", pickMilkBottleSprite = "pickMilkBottleIcon";

    bool m_milkCamels = false;
    bool waitTillCamelCollected = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;
    // Keeps the guide on the waiting camels every 0.5 s until the first one is herded.
    engine::Routine followCamels();

  private:
    void SpeedUpCamels(bool alsoWaiting);
};
