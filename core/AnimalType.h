#pragma once
// Animal kinds; troughs, stations, trackers and helper jobs are typed by them.
#include "engine/json/EnumNames.h"

enum class AnimalType {
    camel = 0,
    camelDH = 1,
    goat = 2,
    cow = 3,
    chicken = 4,
    sheep = 5,
    ostrich = 6,
};

// Value names, for dictionaries keyed by AnimalType and for parsing a name or a number.
inline const engine::EnumNames<AnimalType>& JsonEnumNames(AnimalType) {
    // clang-format off
    static const auto names = engine::EnumNames<AnimalType>::FromZero({
        "camel", "camelDH", "goat", "cow", "chicken", "sheep", "ostrich",
    });
    // clang-format on
    return names;
}
