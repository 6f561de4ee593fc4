/*
 * While a carrier stands in the volume, moves items one at a time from its stack to the table
 * through popObj and pushObj.
 */
#include "farm/StackTaker.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "farm/Carrier.h"
#include "farm/StackHandler.h"

void StackTaker::OnTriggerStay(engine::Collider& other) {
    StackHandler* visitor = Carrier::StackOf(other);
    StackHandler* table = pickerStack.get();
    if (!visitor || !table) return;
    const double now = gameObject().world().timeSinceLevelLoad();
    if (now <= crate) return;
    // Set before canPick is asked, so an empty-handed carrier uses up the interval too.
    crate = static_cast<float>(now) + pickRate;
    if (!visitor->canPick()) return;
    if (gameItem* item = visitor->popObj()) table->pushObj(item, 0, false, false, false);
}
