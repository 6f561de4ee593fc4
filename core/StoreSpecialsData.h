#pragma once
// Saved state of the store's daily specials (key "storeSpecialData").
#include <optional>
#include <string>

#include "engine/DateTime.h"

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

    template <class V>
    void Visit(V& v) {
        v("dailySpecialTimer", dailySpecialTimer);
        v("dailyCoinIndex", dailyCoinIndex);
        v("dailyUpgradeIndex", dailyUpgradeIndex);
        v("dailyGemIndex", dailyGemIndex);
        v("dailyCoinclaim", dailyCoinclaim);
        v("dailyUpgradeclaim", dailyUpgradeclaim);
        v("SaveTime", SaveTime);
    }
};
