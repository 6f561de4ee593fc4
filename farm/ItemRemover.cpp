/*
 * Moves items from a carrier's stack into dropStack while the carrier stays in the zone. Player
 * mode and Helpers use MoveAll, which empties the whole load after a check of just the top of the
 * first column. Other carriers are searched column by column for the matching kind. Each route
 * saves the drop stack after items have moved.
 */
#include "farm/ItemRemover.h"

#include "engine/physics/SphereCollider.h"
#include "farm/Carrier.h"
#include "farm/ColliderExtensions.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

void ItemRemover::MoveAll(StackHandler& from, StackHandler& to, bool disableSphere) {
    while (from.canPick()) {
        gameItem* item = from.popObj();
        // Without this break a null item would loop forever if canPick stayed true.
        if (!item) break;
        if (disableSphere)
            ColliderExtensions::SetEnabledSafe(item->GetComponent<engine::SphereCollider>(), false);
        to.pushObj(item, 0, false, false, false);
    }
}

void ItemRemover::OnTriggerStay(engine::Collider& other) {
    StackHandler* drop = dropStack.get();
    StackHandler* visitor = Carrier::StackOf(other);
    if (!drop || !visitor) return;
    const int kind = static_cast<int>(drop->storingType);

    if (isplayer) {
        if (!Carrier::IsPlayer(other) || !visitor->canPick()) return;
        if (!Carrier::TopOfFirstColumnIs(*visitor, kind)) return;
        MoveAll(*visitor, *drop, true);
        drop->saveDataFunc();
        return;
    }
    if (!Carrier::Carries(other, "Helper")) {
        int moved = 0;
        for (int c = 0; c < static_cast<int>(visitor->stackList.size()); ++c) {
            auto& column = visitor->stackList[static_cast<size_t>(c)].objStack;
            // Walks from the top down so that taking out item i leaves the lower indexes valid:
            // matches at 2 and 0 are both found.
            for (int i = static_cast<int>(column.size()) - 1; i >= 0; --i) {
                gameItem* item = column[static_cast<size_t>(i)].get();
                if (!item || item->itemtype != drop->storingType) continue;
                if (gameItem* taken = visitor->popSpecificObj(item, c)) {
                    drop->pushObj(taken, 0, false, false, false);
                    ++moved;
                }
            }
        }
        visitor->RecalculateAllStackItemPositions();
        // This handler runs repeatedly while a carrier stays, so saving only after a real move
        // avoids a write on every call.
        if (moved > 0) {
            drop->saveDataFunc();
            if (visitor->isPlayer) visitor->EnableAndDisableCrates();
        }
        return;
    }
    if (!visitor->canPick() || !Carrier::TopOfFirstColumnIs(*visitor, kind)) return;
    MoveAll(*visitor, *drop, false);
    drop->saveDataFunc();
}
