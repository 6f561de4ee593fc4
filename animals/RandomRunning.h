#pragma once
// A hunted animal's roaming: it walks to random points of its box and flees from the player who
// comes within detectionRadius. Decisions are taken at most once per repathCooldown of game time.
// Units: world units, seconds.
#include "animals/Ihuntbehavior.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

class RandomRunning : public Ihuntbehavior {
  public:
    engine::Ref<engine::NavMeshAgent> herdNVAgent;
    engine::Ref<engine::Transform> self;    // the animal
    engine::Ref<engine::Transform> player;  // the player character
    float areaXpositive = 0, areaZpositive = 0, areaXNegative = 0, areaZNegative = 0;
    float detectionRadius = 8;
    float repathCooldown = 0.5f;
    float _nextCheckTime = 0;  // game time of the next decision
    float fleeDistance = 6;
    float navmeshSampleMaxDistance = 3;  // how far a chosen point may move to reach the mesh

    void Oninit(HuntBehaviour& host) override;
    void OnEnter(HuntBehaviour& host) override;
    void OnExit() override;
    void OnUpdate() override;

    // Walks to a random point of the box; with no mesh point near it the current path is kept.
    void SetDestinationToRandom();
    // A point about fleeDistance further from the player, scattered sideways by up to 2 units
    // and clamped into the box; along the animal's forward when the player stands on it.
    engine::Vector3 GetFleePoint(engine::Vector3 playerPos) const;

  private:
    bool WalkNear(engine::Vector3 point);
    HuntBehaviour* host_ = nullptr;  // the animal that owns this state
};
