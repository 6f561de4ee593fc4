#pragma once
// One buyable area's record in the remote area data: its price in coins, the experience it
// grants, the areas that must be owned before it is offered, how many animals it holds once
// bought (0 or less: every animal placed in it) and the level shown on its locked zone.
#include <string>
#include <vector>

#include "core/mapArea.h"
#include "engine/json/JsonFields.h"

struct BuyDetails {
    mapArea id = mapArea::milkinArea;
    std::vector<mapArea> preReq;
    int cost = 0;  // coins
    int XP = 0;
    std::string buyMessage;  // carried, not shown
    int animalCount = 0;
    int XpLevelRequired = 0;

    void Fields(engine::JsonFields& f) {
        f("id", id);
        f("preReq", preReq);
        f("cost", cost);
        f("XP", XP);
        f("buyMessage", buyMessage);
        f("animalCount", animalCount);
        f("XpLevelRequired", XpLevelRequired);
    }
};
