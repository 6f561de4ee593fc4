#pragma once
// Saved record of the achievements' progress (key "achievementData"), keyed by title.
#include <map>
#include <string>

#include "core/AchievementSaveDataType.h"
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class AchievementDataSaveContainer {
public:
    std::map<std::string, AchievementSaveDataType> AchievementsaveDictionary;
    engine::DateTime SaveTime;

    // Adds data's counts to the title's entry (or stores data as it), applies the claim and
    // count-assignment rules, stamps SaveTime and writes the record through the save manager.
    // A countAssignment above 0 replaces the count; with assign it replaces it even when 0 (a
    // recount, where 0 is a true answer).
    void UpdateData(const AchievementSaveDataType& data, int countAssignment, bool assign = false);
    // 0 for a title without an entry.
    int GetDataCount(const std::string& title) const;
    int GetDataClaimIndex(const std::string& title) const;

    void Fields(engine::JsonFields& f) {
        f("AchievementsaveDictionary", AchievementsaveDictionary);
        f("SaveTime", SaveTime);
    }
};
