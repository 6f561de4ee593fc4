/*
 * Looks up item templates by kind, returning a pointer into the keeper's own vector.
 */
#include "core/ItemManager.h"

const ItemKeeper::Template* ItemManager::retrieveItem(ItemType itemType) const {
    if (!itemKeeper) return nullptr;
    for (const auto& t : itemKeeper->items)
        if (t.itemtype == itemType) return &t;
    return nullptr;
}
