#pragma once
// Animal kinds; troughs, stations, trackers and helper jobs are typed by them.
#include "core/EnumNames.h"

enum class AnimalType {
    camel = 0,
    camelDH = 1,
    goat = 2,
    cow = 3,
    chicken = 4,
    sheep = 5,
    ostrich = 6,
};

template <>
struct EnumNames<AnimalType> {
    static constexpr std::array<const char*, 7> names = {
        "camel",
        "camelDH",
        "goat",
        "cow",
        "chicken",
        "sheep",
        "ostrich",
    };
};
