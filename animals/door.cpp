/*
 * Swings two sets of gate leaves on trigger events, ignoring colliders without a HerdBehavior. On
 * the player's side such an animal opens the gate whatever its state, and the herd is detached on
 * entry and again on exit; elsewhere the animal's current state decides.
 */
#include "animals/door.h"

#include "animals/HerdBehavior.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "farm/playerHerdControl.h"

namespace {

void Turn(const std::vector<engine::Ref<engine::GameObject>>& leaves, float yaw) {
    for (const auto& leaf : leaves)
        if (leaf) leaf->transform().set_localEulerAngles({0, yaw, 0});
}

}  // namespace

void door::openDoor() {
    open_ = true;
    Turn(doorTransformsLeft, 90);
    Turn(doorTransformsRight, -90);
}

void door::closeDoor() {
    open_ = false;
    Turn(doorTransformsLeft, 0);
    Turn(doorTransformsRight, 0);
}

void door::LetPlayerHerdGo(engine::Collider& other) {
    if (playerHerdControl* herd = other.gameObject().GetComponentInChildren<playerHerdControl>())
        herd->detachCamel();
}

void door::OnTriggerEnter(engine::Collider& other) {
    HerdBehavior* animal = other.gameObject().GetComponent<HerdBehavior>();
    if (!animal) return;
    if (isPlayer) {
        LetPlayerHerdGo(other);
        openDoor();
    } else if (animal->currentState == HerdState::milking) {
        openDoor();
    }
}

// Catches an animal that turns to milking while already inside, and reopens the gate if another
// animal's exit closed it.
void door::OnTriggerStay(engine::Collider& other) {
    HerdBehavior* animal = other.gameObject().GetComponent<HerdBehavior>();
    if (animal && (isPlayer || animal->currentState == HerdState::milking)) openDoor();
}

void door::OnTriggerExit(engine::Collider& other) {
    HerdBehavior* animal = other.gameObject().GetComponent<HerdBehavior>();
    if (!animal) return;
    if (isPlayer) {
        LetPlayerHerdGo(other);
        closeDoor();
        return;
    }
    // The state may have changed since entry: an animal that came in milking and leaves feeding
    // still closes the gate.
    const HerdState s = animal->currentState;
    if (s == HerdState::free || s == HerdState::milking || s == HerdState::feeding) closeDoor();
}
