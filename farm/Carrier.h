#pragma once
// How the transfer and tool zones recognise a visiting carrier: its stack on the collider's own
// object, the tag "Player", the physics layer "helper", or a helper component of the helpers
// folder (found by class name, since the farm does not know those classes).
#include <string>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

class StackHandler;

struct Carrier {
    static StackHandler* StackOf(const engine::Collider& other);
    static bool IsPlayer(const engine::Collider& other) { return other.gameObject().CompareTag("Player"); }
    static bool OnHelperLayer(const engine::Collider& other) {
        return other.gameObject().layer == engine::LayerMask::NameToLayer("helper");
    }
    // True when the collider's object carries a component of that class ("Helper", "DatesHelper").
    static bool Carries(const engine::Collider& other, const std::string& className) {
        return other.gameObject().GetComponentByTypeName(className) != nullptr;
    }
    // The joystick's background is shown while a finger is on the joystick.
    static bool JoystickTouched();
    // Top item of column 0 is of that kind.
    static bool TopOfFirstColumnIs(const StackHandler& stack, int itemType);
};
