#pragma once
// The shuttle's job: walks between its pick point and its drop point for ever, filling its stack
// at one and emptying it at the other (the zones at those points load and unload it). It never
// rests.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/Helper.h"
#include "helpers/IHelper.h"

class StackHandler;
namespace engine {
class NavMeshAgent;
}

class StorerBehaviour : public IHelper {
  public:
    engine::Ref<engine::NavMeshAgent> nvAgent;
    engine::Ref<engine::Transform> pickPoint, dropPoint;
    engine::Ref<StackHandler> helperStack;
    Helper::HelperTask currTask = Helper::HelperTask::pickItem;

    void onEnter(Helper& baseClass) override;
    void onUpdate() override;

  private:
    void GoTo(const engine::Ref<engine::Transform>& point);

    bool missing_ = false;  // without an agent, a stack or its points it stands still
};
