#pragma once
// The chicken-egg collector's job: walks to the eggs lying in the yard with its vacuum running
// (the host picks up what it touches) and takes them to its drop point, whose drop zone unloads
// it.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/Helper.h"
#include "helpers/IHelper.h"

class ChickenAreaController;
class StackHandler;
namespace engine {
class NavMeshAgent;
}

class ChickenEggHelper : public IHelper {
  public:
    engine::Ref<engine::NavMeshAgent> nvAgent;
    engine::Ref<engine::Transform> dropPoint, restPoint;
    Helper::HelperTask currTask = Helper::HelperTask::free;
    engine::Ref<StackHandler> currentStack;
    engine::Ref<ChickenAreaController> chickenAreaController;
    engine::Ref<engine::GameObject> vacum;  // optional

    void onEnter(Helper& baseClass) override;
    void onUpdate() override;
    // Eggs and room: to the first egg; else a load: to the drop point; else rest.
    void CheckEggs();

  private:
    engine::GameObject* FirstEgg() const;
    void ShowVacuum(bool on);
    void GoTo(engine::Vector3 at);
};
