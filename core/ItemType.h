#pragma once
// The products and items of the farm. The numbers are part of the saved and remote formats
// (append only).
#include "engine/json/EnumNames.h"

enum class ItemType {
    milkBottle = 0,
    coin = 1,
    wheat = 2,
    corn = 3,
    milkCamelDH = 4,
    milkGoat = 5,
    cabage = 6,
    wool = 7,
    milkCow = 8,
    egg = 9,
    ostrichegg = 10,
    coin2 = 11,
    chickenEgg = 12,
    woolBasket = 13,
    none = 14,
    waterMelon = 15,
    date = 16,
    cheese = 17,
    singleDate = 18,
    tomato = 19,
    steak = 20,
    olives = 21,
    olivesOil = 22,
    tomatoKethup = 23,
    wheatFloor = 24,
};

inline constexpr int kItemTypeCount = 25;

// Value names, for dictionaries keyed by ItemType and for parsing a name or a number.
inline const engine::EnumNames<ItemType>& JsonEnumNames(ItemType) {
    static const auto names = engine::EnumNames<ItemType>::FromZero(
        {"milkBottle", "coin",       "wheat",        "corn",       "milkCamelDH", "milkGoat",   "cabage",
         "wool",       "milkCow",    "egg",          "ostrichegg", "coin2",       "chickenEgg", "woolBasket",
         "none",       "waterMelon", "date",         "cheese",     "singleDate",  "tomato",     "steak",
         "olives",     "olivesOil",  "tomatoKethup", "wheatFloor"});
    return names;
}
