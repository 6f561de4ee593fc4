/*
 * Moves a helper's load into dropStack while it stands in the trigger, provided the top of its
 * first column is of the type that stack stores.
 */
#include "farm/EggRemover.h"

#include "farm/Carrier.h"
#include "farm/StackHandler.h"

void EggRemover::OnTriggerStay(engine::Collider& other) {
    if (!Carrier::Carries(other, "Helper") && !Carrier::Carries(other, "HunterHelper") &&
        !Carrier::Carries(other, "FarmingFruitHelper"))
        return;
    StackHandler* visitor = Carrier::StackOf(other);
    StackHandler* drop = dropStack.get();
    if (!visitor || !drop || !visitor->canPick()) return;
    if (!Carrier::TopOfFirstColumnIs(*visitor, static_cast<int>(drop->storingType))) return;
    // A null pop ends the loop, which would otherwise spin for as long as canPick() stayed true.
    while (visitor->canPick())
        if (gameItem* item = visitor->popObj())
            drop->pushObj(item, 0, false, false, false);
        else
            break;
    drop->saveDataFunc();
}
