#pragma once
// The task panel's picture for :milkBottle:an item.
#include <string>

#include "core/ItemType.h"

struct ItemTypeIcon {
    ItemType itemType = ItemType::milkBottle;
    std::string icon;  // sprite id
};
