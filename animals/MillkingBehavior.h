#pragma once
// In a milking or shearing area: walks up the area's queue points to its place (milkPointIndex),
// asks the area to take it from the front, and walks wherever the area sends it (herdingPoint).
#include <vector>

#include "animals/Iherdbehavior.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class NavMeshAgent;
}

class MillkingBehavior : public Iherdbehavior {
  public:
    engine::Ref<engine::NavMeshAgent> herdNVAgent;
    engine::Ref<HerdBehavior> herdBehavior;
    std::vector<engine::Ref<engine::Transform>> wayPoints;  // the area's queue points, front first
    int currentPoint = 0;

    void Oninit(HerdBehavior& host) override;
    void OnEnter(HerdBehavior& host) override;
    void OnExit() override {}
    void OnUpdate() override;
};
