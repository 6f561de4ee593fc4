#pragma once
// Main step: the first seed purchase in the seed shop. The purchase is the tutorial window's
// SeedsBought; the step charges nothing and gives the 4 seeds itself.
#include "engine/Object.h"
#include "goals/TutorialTask.h"

class BuySeeds : public TutorialTask {
  public:
    static constexpr int kSeeds = 4;

    engine::Ref<engine::Transform> previewPoint;  // the camera's preview target
    engine::Ref<engine::GameObject> closebutton;  // the shop's close button
    bool buySeeds = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;
};
