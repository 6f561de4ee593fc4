#pragma once
// Main step: bring the bottle to the tutorial counter and wait for the order's coins to land on
// its pile. With no bottle on the player or the table it puts one on the table first, so the step
// can always be finished.
#include <string>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class CustomerHandler;

class OrderDelivery : public TutorialTask {
  public:
    engine::Ref<engine::Transform> deliverPointTransform, previewPoint;
    engine::Ref<engine::GameObject> targetPointArrow, dropIcon;
    engine::Ref<CustomerHandler> customerHandler;
    std::string deliverOrder = "deliverOrderIcon";
    bool orderDelivered = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;
};
