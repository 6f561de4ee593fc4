#pragma once
// At a trough: walks to the reserved wait point, eats (or drinks) for the eating time, gives the
// place back and lets the host decide its next need.
#include "animals/Iherdbehavior.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class FeedingBehavior : public Iherdbehavior {
  public:
    engine::Ref<engine::Transform> waitingPoint;
    engine::Ref<engine::NavMeshAgent> herdNVAgent;
    float eatingTime = 0;   // seconds
    float currEatTime = 0;  // level time when eating ends, seconds
    engine::Ref<engine::Animator> herdAnimator;
    engine::Ref<HerdBehavior> herdBehavior;
    bool eat = false;

    void Oninit(HerdBehavior& host) override;
    void OnEnter(HerdBehavior& host) override;
    void OnExit() override {}
    void OnUpdate() override;
};
