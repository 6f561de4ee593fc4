#pragma once
// A plain reward: coins, experience and gems, in this order (missions and other payers).
#include "engine/json/JsonFields.h"

namespace Assets::Brimvale::Scripts::Missions {

struct Reward {
    int coins = 0;
    int xp = 0;
    int gems = 0;

    void Fields(engine::JsonFields& f) { f("coins", coins)("xp", xp)("gems", gems); }
    bool operator==(const Reward&) const = default;
};

}  // namespace Assets::Brimvale::Scripts::Missions
