/*
 * Answers the zones' questions about a visitor from its components, the joystick and its stack,
 * with absent objects giving null or false.
 */
#include "farm/Carrier.h"

#include "core/GameManager.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

StackHandler* Carrier::StackOf(const engine::Collider& other) {
    return other.gameObject().GetComponent<StackHandler>();
}

bool Carrier::JoystickTouched() {
    GameManager* hub = GameManager::instance.get();
    const engine::GameObject* bg = hub ? hub->joystickBackground.get() : nullptr;
    return bg && bg->activeSelf();
}

// The back of objStack is the top item; an empty column or a dead reference gives false.
bool Carrier::TopOfFirstColumnIs(const StackHandler& stack, int itemType) {
    if (stack.stackList.empty() || stack.stackList[0].objStack.empty()) return false;
    const gameItem* top = stack.stackList[0].objStack.back().get();
    return top && static_cast<int>(top->itemtype) == itemType;
}
