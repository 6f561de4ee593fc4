#pragma once
// The reward of one season-pass tier entry; the numbers are part of the season data.
#include "engine/json/EnumNames.h"

enum class SeasonPassRewardType {
    coin = 0,
    gem = 1,
    seed = 2,
    shCamelSkin = 3,
    dhCamelSkin = 4,
    ostrichSkin = 5,
    goatSkin1 = 6,
    goatSkin2 = 7,
};

inline const engine::EnumNames<SeasonPassRewardType>& JsonEnumNames(SeasonPassRewardType) {
    static const auto names = engine::EnumNames<SeasonPassRewardType>::FromZero(
        {"coin", "gem", "seed", "shCamelSkin", "dhCamelSkin", "ostrichSkin", "goatSkin1", "goatSkin2"});
    return names;
}
