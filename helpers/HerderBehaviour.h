#pragma once
// The herder's job: fetches free, fed and watered animals of its kind one by one into the
// helper's own herd, leads them to the drop point (where the milking or shearing area takes them
// from the front) and goes back to rest.
#include "core/AnimalType.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/Helper.h"
#include "helpers/IHelper.h"

class HerdBehavior;
class playerHerdControl;
namespace engine {
class NavMeshAgent;
}

class HerderBehaviour : public IHelper {
  public:
    static constexpr float kReach = 1;  // world units: close enough to take the animal

    engine::Ref<engine::NavMeshAgent> nvAgent;
    engine::Ref<engine::Transform> restPoint, dropPoint;
    Helper::HelperTask currTask = Helper::HelperTask::free;
    AnimalType typeToHerd = AnimalType::camel;
    engine::Ref<playerHerdControl> herdController;  // the herd on the helper's object
    engine::Ref<HerdBehavior> herd;                 // the animal being fetched

    void onEnter(Helper& baseClass) override;
    void onUpdate() override;
    // The scheduler's hand-out call; the herder fetches whatever its kind offers, so it does nothing.
    void SetAnimal(AnimalType herdType, int number);

  private:
    void Free();
    void Pick();
    void Drop();
    void GoTo(const engine::Ref<engine::Transform>& point);
    HerdBehavior* Available() const;
    int HerdCount() const;

    engine::Ref<Helper> host_;
    int delivering_ = 0;  // animals led to the drop point this trip
};
