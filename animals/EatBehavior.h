#pragma once
// A bird walking to a trough's wait point, eating or drinking there, then looking for its next need.
#include "animals/IAutoHerdBehavior.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace engine

class EatBehavior : public IAutoHerdBehavior {
  public:
    engine::Ref<engine::Transform> waitingPoint;
    engine::Ref<engine::NavMeshAgent> autoHerdNVAgent;
    float eatingTime = 0;  // seconds
    engine::Ref<engine::Animator> herdAnimator;
    engine::Ref<AutoHerdBehavior> autoHerdBehavior;

    void Oninit(AutoHerdBehavior& host) override;
    void OnEnter(AutoHerdBehavior& host) override;
    // Ends a meal in progress (the bird was sent elsewhere).
    void Stop(AutoHerdBehavior& host);

  private:
    engine::Routine Eating();
    engine::RoutineHandle routine_;
};
