#pragma once
// A fed bird roaming: one random spot of its box per entry, then it stands there.
#include "animals/IAutoHerdBehavior.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class ReadyBehavior : public IAutoHerdBehavior {
  public:
    engine::Ref<engine::NavMeshAgent> autoHerdNVAgent;
    float areaXpositive = 0, areaZpositve = 0, areaXNegative = 0, areaZNegative = 0;
    engine::Ref<engine::Animator> autoHerdAnimator;

    void Oninit(AutoHerdBehavior& host) override;
    void OnEnter(AutoHerdBehavior& host) override;
};
