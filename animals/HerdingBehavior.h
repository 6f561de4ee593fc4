#pragma once
// Following a herd point (behind the player or a herder helper). Far from the point (beyond 2
// units) the animal walks by path until within 0.5; close to it the agent is set each frame at a
// smoothed target that trails the point.
#include "animals/Iherdbehavior.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

class HerdingBehavior : public Iherdbehavior {
  public:
    engine::Ref<engine::Rigidbody> playerRB;
    engine::Ref<engine::NavMeshAgent> herdNVAgent;
    engine::Ref<engine::Animator> herdAnimator;
    engine::Vector3 targetPosition;  // smoothed target, world units
    bool isHerder = false;
    bool smoothinMovement = false;  // came from beyond 2 units: walking by path
    engine::Ref<engine::Transform> herdingPoint;
    float speed = 0;  // agent speed when entered, units per second

    void Oninit(HerdBehavior& host) override;
    void OnEnter(HerdBehavior& host) override;
    void OnExit() override {}
    // One smoothing and turning step of the current frame time; runs more than once a frame for
    // a herded animal (the tracker and the herd both call it).
    void OnUpdate() override;

  private:
    HerdBehavior* host_ = nullptr;
};
