#pragma once
// One hunted animal of the hunting ground. It roams (its one state object) until a catcher sets
// inProcess, leaves its state and calls TakeDamageAndGiveSteak; the catcher then hides it and the
// ground reuses it later (InitializeData, SetBehavior).
// Units: world units, seconds.
#include "animals/HerdState.h"
#include "animals/RandomRunning.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class HuntBehaviour : public engine::Component {
  public:
    HerdState currentState = HerdState::free;  // only free is used
    Ihuntbehavior* currentBehavior = nullptr;  // none while the animal is being killed
    float speed = 0.5f;                        // running speed, world units per second
    RandomRunning freeBehaviour;
    engine::Ref<engine::Animator> herdAnimator;
    engine::Ref<engine::GameObject> particles;  // hit effect, shown during a catch
    engine::Ref<engine::NavMeshAgent> agent;    // taken when the component is created
    float IdleTimer = 0;                        // level time its idle animation may change next
    float areaXpositive = 0, areaZpositve = 0, areaXNegative = 0, areaZNegative = 0;  // roaming box
    int itemSpawnRate = 3;  // steaks per catch
    float jumpRadius = 1.5f, jumpPower = 1, jumpDuration = 1;
    bool inProcess = false;  // being killed

    void Awake() override;
    void Start() override;
    void Update() override;

    // Agent speed back to speed, not being killed, particles hidden.
    void InitializeData();
    // Enters the state object of the current state.
    void SetBehavior();
    // Exits and clears the running state object.
    void ExitCurrentBehavior();
    // Shows the hit effect and throws itemSpawnRate steaks, one a second.
    void TakeDamageAndGiveSteak();

  private:
    engine::Routine GiveSteaks();
};
