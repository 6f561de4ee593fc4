#pragma once
// The hired hunter of the hunting ground. Each frame it takes one decision and drives its
// animator. Steaks come first: it walks to the nearest steak lying in the ground, picks up what
// it touches while it has room and carries its load to its drop point, where the drop zone takes
// it. With no steak lying around and nothing carried it chases the first free hunted animal;
// touching it pins the animal, strikes it (the animal throws its steaks) and, after a 1 s and a
// 2 s swing, hides it and starts the ground's 30 s respawn on the hunter's own object.
// Units: world units, seconds.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine
class HuntBehaviour;
class HuntingAreaController;
class StackHandler;

class HunterHelper : public engine::Component {
  public:
    enum class HuntHelperTask { pickItem = 0, dropItem = 1, free = 2, seeding = 3, Hunting = 4 };

    static constexpr float kSwordReach = 2;     // the sword shows this close to the target
    static constexpr float kFirstSwing = 1;     // seconds
    static constexpr float kSecondSwing = 2;    // seconds
    static constexpr float kPinSeconds = 0.5f;  // the caught animal's move onto the attach point

    engine::Ref<engine::Transform> dropPoint, restPoint;       // optional: that walk is skipped
    engine::Ref<engine::Transform> animalAttachPoint;          // optional
    engine::Ref<engine::GameObject> sword;                     // optional
    engine::Ref<HuntBehaviour> Hunt;                           // the target animal, or none
    engine::Ref<engine::NavMeshAgent> nvAgent;                 // from the object when created
    engine::Ref<HuntingAreaController> huntingAreaController;  // from the game manager at start
    engine::Ref<StackHandler> stackHandler;                    // the steaks carried; from the object
    engine::Ref<engine::Animator> helperAnim;                  // from the object when created
    HuntHelperTask currTask = HuntHelperTask::free;
    engine::RoutineHandle animalcoroutine;  // the running kill sequence, or empty

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine KillSequence(engine::Ref<HuntBehaviour> animal);

    bool HasItemsAvailable() const;
    bool HasAnimalsAvailable() const;
    void GoDrop();
    void TryHuntOrRest();
    // Whether the hunter keeps working (walking to a steak or to its drop point).
    bool CheckSteak();
    // The nearest listed steak (ties: the one listed first), or none.
    engine::GameObject* GetClosestItemTransform() const;
    void HuntAnimal();

  private:
    void onUpdate();
    void Animate();
    void Hunting();
    void ShowSword(bool on);
    void SwordByDistance(const HuntBehaviour& target);
    void SwingSword();
    void GoTo(engine::Vector3 at);
    int Carried() const;
    void PickSteak(engine::GameObject& steak);
    void Catch(HuntBehaviour& animal);
    bool loggedNoGround_ = false;
};
