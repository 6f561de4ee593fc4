#pragma once
// The playable characters; player upgrades and skins exist per character.
#include "core/EnumNames.h"

enum class PlayerNames {
    hadi = 0,
    hind = 1,
    Amir = 2,
};

template <>
struct EnumNames<PlayerNames> {
    static constexpr std::array<const char*, 3> names = {
        "hadi",
        "hind",
        "Amir",
    };
};
