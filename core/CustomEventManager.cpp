/*
 * Lets callers signal an event without knowing who, if anyone, has subscribed to it.
 */
#include "core/CustomEventManager.h"

void CustomEventManager::wheatBoughtFunc() {
    if (wheatBought.HasSubscribers()) wheatBought.Raise();
}

void CustomEventManager::upgradeBoughtFunc() {
    if (upgradeBought.HasSubscribers()) upgradeBought.Raise();
}

void CustomEventManager::seedRanOut(ItemType itemType) {
    if (seedOut.HasSubscribers()) seedOut.Raise(itemType);
}
