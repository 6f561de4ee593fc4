#pragma once
// Saved state of the store's daily specials (key "storeSpecialData").
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class StoreSpecialsData {
public:
    // Start of the current rotation: decimal text of a binary date-time; "0" = none yet.
    std::optional<std::string> dailySpecialTimer = std::string("0");
    int dailyCoinIndex = 0;     // -1 none
    int dailyUpgradeIndex = 0;  // -1 none
    int dailyGemIndex = 0;      // -1 none
    int dailyCoinclaim = 0;
    int dailyUpgradeclaim = 0;
    engine::DateTime SaveTime;

    void Fields(engine::JsonFields& f) {
        f("dailySpecialTimer", dailySpecialTimer);
        f("dailyCoinIndex", dailyCoinIndex);
        f("dailyUpgradeIndex", dailyUpgradeIndex);
        f("dailyGemIndex", dailyGemIndex);
        f("dailyCoinclaim", dailyCoinclaim);
        f("dailyUpgradeclaim", dailyUpgradeclaim);
        f("SaveTime", SaveTime);
    }
};
