#pragma once
// An item offer pad tied to a table stack. Only what the stack asks of it is in place; the offer
// popup, the grant and its prices come with the booster pads.
#include "core/mapArea.h"
#include "engine/Component.h"

class ResourcesBooster : public engine::Component {
public:
    int amountTotriggerPopup = 0;  // items: the pad is offered while the stack holds at most this
    mapArea CheckAreaUnlock = mapArea::milkinArea;

    // The pad is eligible once its area is unlocked.
    bool AreaToTrigger() const;
};
