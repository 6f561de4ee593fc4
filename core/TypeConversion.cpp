/*
 * Two switch tables that mirror each other, one from product to train stack and one back. A new
 * train product needs a case in both, or the trip there and back no longer returns the same
 * product.
 */
#include "core/TypeConversion.h"

StackType TypeConversion::itemStack_SellerConversion(ItemType item) {
    switch (item) {
        case ItemType::milkBottle:
            return StackType::train;
        case ItemType::milkGoat:
            return StackType::trainGoat;
        case ItemType::wool:
            return StackType::trainSheepWool;
        case ItemType::milkCow:
            return StackType::trainCow;
        case ItemType::egg:
            return StackType::trainChickenEgg;
        case ItemType::ostrichegg:
            return StackType::trainOstrichEgg;
        default:
            return StackType::general;
    }
}

// Egg becomes trainChickenEgg and comes back as egg. A product without a train stack becomes
// general, and general comes back as none, so that product is lost.
ItemType TypeConversion::itemStack_SellerConversion(StackType stack) {
    switch (stack) {
        case StackType::train:
            return ItemType::milkBottle;
        case StackType::trainGoat:
            return ItemType::milkGoat;
        case StackType::trainCow:
            return ItemType::milkCow;
        case StackType::trainChickenEgg:
            return ItemType::egg;
        case StackType::trainSheepWool:
            return ItemType::wool;
        case StackType::trainOstrichEgg:
            return ItemType::ostrichegg;
        default:
            return ItemType::none;
    }
}
