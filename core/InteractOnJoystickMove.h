#pragma once
// A hint that goes away once the player moves: hides its own object when the joystick's
// direction is not zero.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/Joystick.h"

class InteractOnJoystickMove : public engine::Component {
  public:
    engine::Ref<engine::Joystick> joystick;

    void Update() override {
        engine::Joystick* j = joystick.get();
        if (j && j->Direction() != engine::Vector2{}) gameObject().SetActive(false);
    }
};
