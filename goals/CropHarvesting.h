#pragma once
// Main step: the crop loop on the tutorial corn field (plant, water, grow, harvest, collect the
// corn from the field's table, feed a trough). It picks up at the field's present stage, so work
// done before a restart is not asked again.
#include <memory>
#include <string>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class CropsData;
class StackHandler;

class CropHarvesting : public TutorialTask {
  public:
    std::shared_ptr<CropsData> cropData;  // the field's shared record
    engine::Ref<StackHandler> cornTableStack;
    engine::Ref<engine::Transform> cropTransform, previewPoint, tableTransformPoint, tableArrow,
        troughTransformPoint, troughPoint;
    engine::Ref<engine::GameObject> pickPoint, dropPoint, targetPointArrow;
    std::string cropIcon = "cropIcon", feedTroughIcon = "feedTroughIcon";
    bool dropInTrough = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;
    // Any column of the player's carried stack holds corn.
    static bool HasCornInAnyStack();

  private:
    int Stage() const;
    int TableCount() const;
};
