#pragma once
// The chicken yard: laying and the eggs lying there.
#include <vector>

#include "core/NotBuiltYet.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ChickenAreaController : public engine::Component {
  public:
    // The eggs lying in the yard, oldest first (collectors walk to the first one). Not owned:
    // pooled items.
    std::vector<engine::Ref<engine::GameObject>> eggsPosition;
    // x and z coordinates of laying spots taken by lying eggs (world units).
    std::vector<float> excludedXPoints, excludedZPoints;

    // Takes the laying time from the tuning record.
    void ManualStart();
    // Golden hens while the golden-egg booster runs; plain again when it ends.
    void ActivateGoldenEggs(bool) { NotBuiltYet("ChickenAreaController.ActivateGoldenEggs"); }
    // Takes a picked-up egg out of eggsPosition; an egg not listed changes nothing.
    void RemoveEgg(const engine::GameObject& egg);
    // Remove every entry equal to the point's x (z).
    void RemoveExcludedXPoint(engine::Vector3 point);
    void RemoveExcludedZPoint(engine::Vector3 point);
};
