#pragma once
// Three process-wide game events that decouple the buying code from the hint guide. Raising an
// event without handlers does nothing.
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Event.h"

class CustomEventManager : public engine::Component {
public:
    static inline engine::Event<> wheatBought;
    static inline engine::Event<> upgradeBought;  // after an upgrade is bought by any means
    static inline engine::Event<ItemType> seedOut;

    static void wheatBoughtFunc();
    static void upgradeBoughtFunc();
    static void seedRanOut(ItemType itemType);
};
