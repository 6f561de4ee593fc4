#pragma once
// Holds the item templates (the game manager's itemManager).
#include <memory>

#include "core/ItemKeeper.h"
#include "engine/Component.h"

class ItemManager : public engine::Component {
public:
    std::shared_ptr<ItemKeeper> itemKeeper = std::make_shared<ItemKeeper>();  // shared asset

    // The first template of that kind; nullptr when the keeper has none.
    const ItemKeeper::Template* retrieveItem(ItemType itemType) const;
};
