/*
 * Gives the sampled stick as its direction while its object is active, and switches the background
 * object to match whether a finger holds the stick.
 */
#include "engine/input/Joystick.h"

#include "engine/input/Input.h"

namespace engine {

Vector2 Joystick::Direction() const {
    if (destroyed() || !gameObject().activeInHierarchy()) return {};
    return Input::Get().stick();
}

void Joystick::Awake() {
    Input::Get().RegisterJoystick(this);
}

void Joystick::Update() {
    if (GameObject* bg = background.get()) {
        bool held = Input::Get().stickHeld();
        if (bg->activeSelf() != held) bg->SetActive(held);
    }
}

}  // namespace engine
