#pragma once
// The host of an older helper (herders, the egg collectors, the sales, shuttle and trough-filling
// workers). It owns the helper's agent, animator, carried stack, tools and scene points but
// decides nothing: when it starts it creates the job of its kind, and each frame it lets the job
// step and then shows on the animator what the helper is doing. It also picks up the eggs an egg
// collector touches and lights a farmer's sickle in a ripe crop patch.
//
// Pose code of the animator float "actionIndex": 0 idle, 0.25 carrying, 0.5 seeding,
// 0.75 watering, 1 harvesting. "speed" is 1 while the agent has a path, else 0.
#include <memory>
#include <string>
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "helpers/HelperType.h"
#include "helpers/IHelper.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine
class StackHandler;

class Helper : public engine::Component {
  public:
    // The phase of a job (its currTask); the schedulers read free as "task done".
    enum class HelperTask { pickItem = 0, dropItem = 1, free = 2, seeding = 3 };

    static constexpr float kVfxSeconds = 2;  // the appearance effect shows this long

    ItemType cropHelperType = ItemType::corn;  // the feed a farmer carries to its troughs
    HelperType helpertype = HelperType::milker;
    std::unique_ptr<IHelper> helperBehaviour;   // owned; none until the host starts
    AnimalType typeToHerd = AnimalType::camel;  // what a herder fetches
    engine::Ref<engine::NavMeshAgent> nvAgent;
    engine::Ref<engine::Transform> pickPoint, return1, dropPoint, restPoint, return2, return3, pickPoint1,
        pickPoint2, pickPoint3;
    engine::Ref<StackHandler> stackHandler;  // the carried stack (optional)
    engine::Ref<engine::Animator> helperAnim;
    engine::Ref<engine::GameObject> harvestingTool, seedsTool, waterTool;  // optional
    bool isAvailableForTask = true;          // cleared by a scheduler while it has given a task
    engine::Ref<engine::GameObject> vfx;     // appearance effect (optional)
    engine::Ref<engine::GameObject> vacume;  // the egg collector's vacuum (optional)
    // The table a farmer loads its feed from (its pickPoint is where it stands to load).
    engine::Ref<StackHandler> cropTable;
    // The product tables a sales worker may take from (camel, goat and cow milk, chicken eggs,
    // wool, ostrich eggs; each worker uses those of its train).
    std::vector<engine::Ref<StackHandler>> productTables;

    // Creates the job of the kind and enters it; kinds without a job get none.
    void setBehaviour();
    // Sets "actionIndex" (the crop fields' tool trigger calls it with the pose of a tool).
    void SetAnimationVal(float val);
    // The job as its class (none when the host has no job of that class).
    template <class T>
    T* Job() const {
        return dynamic_cast<T*>(helperBehaviour.get());
    }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Routine vfxCloseWait();
    void Animate();
    void PickEgg(engine::GameObject& egg);
};
