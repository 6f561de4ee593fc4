#pragma once
// Saved progress of one achievement.
#include <optional>
#include <string>

struct AchievementSaveDataType {
    std::optional<std::string> Title;
    int CheckCount = 0;    // count reached
    int ClaimedIndex = 0;  // levels claimed

    template <class V>
    void Visit(V& v) {
        v("Title", Title);
        v("CheckCount", CheckCount);
        v("ClaimedIndex", ClaimedIndex);
    }
};
