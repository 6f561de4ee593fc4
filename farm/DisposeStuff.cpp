/*
 * Empties a carrier's stack from the trigger callbacks, with one timer and one remembered helper
 * stack for the whole volume, both set anew by each helper that enters.
 */
#include "farm/DisposeStuff.h"

#include "engine/World.h"
#include "engine/input/Input.h"
#include "farm/Carrier.h"
#include "farm/StackHandler.h"

void DisposeStuff::OnTriggerEnter(engine::Collider& other) {
    if (!Carrier::OnHelperLayer(other)) return;
    helperStayTimer = 0;
    helperStack = Carrier::StackOf(other);
}

void DisposeStuff::OnTriggerStay(engine::Collider& other) {
    bool emptied = false;
    if (Carrier::IsPlayer(other)) {
        StackHandler* stack = playerStack.get();
        engine::Vector2 axes;
        if (const engine::Joystick* j = playerJoystick.get())
            axes = {j->Horizontal(), j->Vertical()};
        else
            axes = {engine::Input::Get().GetAxis("Horizontal"), engine::Input::Get().GetAxis("Vertical")};
        // The count test keeps a player who is already empty from raising the event on every stay
        // call.
        if (stack && stack->stackCount > 0 && axes.x == 0 && axes.y == 0) {
            stack->ClearStack();
            emptied = true;
        }
    } else if (Carrier::OnHelperLayer(other)) {
        StackHandler* stack = helperStack.get();
        if (stack && stack->stackCount > 0) {
            // Time counts only while the helper has a load; at a step of 0.02 s the 4 s take about
            // 200 calls.
            helperStayTimer += gameObject().world().deltaTime();
            if (helperStayTimer >= kHelperStaySeconds) {
                stack->ClearStack();
                emptied = true;
            }
        }
    }
    if (emptied) onDisposeStuf.Raise();
}

void DisposeStuff::OnTriggerExit(engine::Collider& other) {
    if (Carrier::OnHelperLayer(other)) helperStayTimer = 0;
}
