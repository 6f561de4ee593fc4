/*
 * Moves items one at a time from the table's stack to a visitor that has room and stores nothing
 * yet or the same kind. counter links the trigger calls: above zero it marks a run whose table
 * count is still to be saved, which happens when the run ends or the visitor leaves.
 */
#include "farm/stackPicker.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "farm/Carrier.h"
#include "farm/StackHandler.h"

void stackPicker::OnTriggerStay(engine::Collider& other) {
    interacted = false;
    if (Carrier::Carries(other, "DatesHelper")) return;
    const bool player = Carrier::IsPlayer(other);
    if (player && Carrier::JoystickTouched()) return;
    StackHandler* visitor = Carrier::StackOf(other);
    StackHandler* table = pickerStack.get();
    if (!visitor || !table) return;
    if (visitor->storingType != ItemType::none && visitor->storingType != stackType) return;
    const double now = gameObject().world().timeSinceLevelLoad();
    if (now < _nextPickTime) return;

    if (table->canPick() && visitor->canStoreCratesStack()) {
        if (player && onlyForHelper) return;
        // The player may hold twice maxPickAmount: with a maximum of 10 and 14 held, the player
        // has room for 6 and a helper has -4, which ends the run.
        const int room = player ? 2 * visitor->maxPickAmount - visitor->stackCount
                                : visitor->maxPickAmount - visitor->stackCount;
        counter = room;
        if (room >= 1) {
            if (gameItem* item = table->popObj())
                visitor->pushObj(item, static_cast<float>(visitor->stackCount), false, false, false);
            _nextPickTime = static_cast<float>(now) + pickInterval;
            table->AdjustStacks();
        } else {
            table->saveDataFunc();
            counter = 0;
        }
    } else if (counter > 0) {
        table->saveDataFunc();
        counter = 0;
    }
}

void stackPicker::OnTriggerExit(engine::Collider&) {
    if (counter > 0) {
        if (StackHandler* table = pickerStack.get()) table->saveDataFunc();
        counter = 0;
    }
    // Lets the next visitor be served without waiting.
    _nextPickTime = 0;
}
