#pragma once
// Side tutorial of the first dates area: shake a ripe palm, vacuum its dates, drop them into the
// date packer; the date counter asks for two packed dates meanwhile. While it runs the guided
// task list is hidden and quiet and objectTodeactivate is kept out of the way.
#include <string>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class CustomerHandler;

class DatesCollectorTutorial : public TutorialTask {
  public:
    static constexpr int kDatesOrdered = 2;

    engine::Ref<engine::GameObject> tree;  // carries the palm's TreeController
    engine::Ref<engine::Transform> treeTransform;
    engine::Ref<engine::GameObject> DatesDropCollider;  // the date packer's intake
    engine::Ref<engine::GameObject> objectTodeactivate;
    engine::Ref<engine::GameObject> targetPointArrow;
    engine::Ref<CustomerHandler> OrderCustomerHandler;
    std::string shakeTreeSprite = "shakeTreeIcon";
    std::string collectDateSprite = "collectDateIcon";
    std::string dropInMachineSprite = "dropInMachineIcon";

    bool treeShaked = false, datesCollected = false, datesDropInMachine = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;

  private:
    bool playing_ = false;  // entered and not yet exited
};
