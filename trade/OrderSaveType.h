#pragma once
// One order of a counter row: the product and how many items. none / 0 is no order.
#include "core/ItemType.h"

struct OrderSaveType {
    ItemType saveType = ItemType::none;
    int amount = 0;  // items

    bool operator==(const OrderSaveType&) const = default;
};
