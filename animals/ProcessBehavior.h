#pragma once
// A bird sent to lay: the laying area walks it, counts down and places the product.
#include "animals/IAutoHerdBehavior.h"
#include "engine/Object.h"

namespace engine {
class NavMeshAgent;
}

class ProcessBehavior : public IAutoHerdBehavior {
  public:
    engine::Ref<engine::NavMeshAgent> autoHerdNVAgent;
    engine::Ref<AutoHerdBehavior> autoHerdBehavior;

    void Oninit(AutoHerdBehavior& host) override;
    void OnEnter(AutoHerdBehavior& host) override;
};
