/*
 * Hands items from the table's stack to a carrier in one pass on entry, hiding one visible object
 * for each. The table's stack is saved when the carrier leaves, not while items move; the
 * interacted flag links the two events.
 */
#include "farm/ItemPicker.h"

#include <algorithm>

#include "farm/Carrier.h"
#include "farm/StackHandler.h"

void ItemPicker::OnTriggerEnter(engine::Collider& other) {
    StackHandler* visitor = Carrier::StackOf(other);
    StackHandler* table = pickerStack.get();
    if (!visitor || !table || !visitor->canStoreCratesStack()) return;
    // With maxPickAmount 5 and 3 items carried, room is 2 * 5 - 3 = 7; if 4 objects are visible,
    // counter starts at 4.
    const int room = 2 * visitor->maxPickAmount - visitor->stackCount;
    if (room <= 0) return;
    int visible = 0;
    for (const auto& obj : itemToPick)
        if (obj && obj->activeSelf()) ++visible;
    if (visible == 0) return;
    interacted = true;
    counter = std::min(visible, room);
    for (const auto& ref : itemToPick) {
        if (counter <= 0) break;
        engine::GameObject* obj = ref.get();
        if (!obj || !obj->activeSelf()) continue;
        if (!table->canPick()) break;  // the table ran dry before its visible objects did
        if (gameItem* item = table->popObj())
            visitor->pushObj(item, static_cast<float>(visitor->stackCount), false, false, false);
        obj->SetActive(false);
        --counter;
    }
    table->UpdateTexts();
}

void ItemPicker::OnTriggerExit(engine::Collider& other) {
    if (!interacted) return;
    interacted = false;
    if (!Carrier::StackOf(other)) return;
    if (StackHandler* table = pickerStack.get()) table->saveDataFunc();
    counter = 0;
}
