#pragma once
// Saved progress of one achievement.
#include <optional>
#include <string>

#include "engine/json/JsonFields.h"

struct AchievementSaveDataType {
    std::optional<std::string> Title;
    int CheckCount = 0;    // count reached
    int ClaimedIndex = 0;  // levels claimed

    void Fields(engine::JsonFields& f) {
        f("Title", Title);
        f("CheckCount", CheckCount);
        f("ClaimedIndex", ClaimedIndex);
    }
};
