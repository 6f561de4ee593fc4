#pragma once
// The playable characters; player upgrades and skins exist per character.
#include "engine/json/EnumNames.h"

enum class PlayerNames {
    hadi = 0,
    hind = 1,
    Amir = 2,
};

// Value names, for dictionaries keyed by PlayerNames and for parsing a name or a number.
inline const engine::EnumNames<PlayerNames>& JsonEnumNames(PlayerNames) {
    // clang-format off
    static const auto names = engine::EnumNames<PlayerNames>::FromZero({
        "hadi", "hind", "Amir",
    });
    // clang-format on
    return names;
}
