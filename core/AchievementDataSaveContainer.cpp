/*
 * Merges progress reports and claims into one entry per title and saves after each change. Both
 * kinds of update pass through UpdateData, which adds first and then lets the special rules
 * override the sum. The lookups never create an entry.
 */
#include "core/AchievementDataSaveContainer.h"

#include "core/GameSavedDataManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"

void AchievementDataSaveContainer::UpdateData(const AchievementSaveDataType& data, int countAssignment, bool assign) {
    const std::string title = data.Title.value_or("");
    auto it = AchievementsaveDictionary.find(title);
    if (it != AchievementsaveDictionary.end()) {
        it->second.CheckCount += data.CheckCount;
        it->second.ClaimedIndex += data.ClaimedIndex;
    } else {
        it = AchievementsaveDictionary.emplace(title, data).first;
    }
    AchievementSaveDataType& entry = it->second;
    // A claim carries a claim index and no count, so claiming a Master Milker level restarts its
    // count for the next one.
    if (data.ClaimedIndex > 0 && data.CheckCount == 0 && title == "Master Milker") entry.CheckCount = 0;
    // Runs last so that it wins over the addition: stored 7, amount 2 and assignment 5 give 5.
    if (assign || countAssignment > 0) entry.CheckCount = countAssignment;
    SaveTime = TimeDifferenceManager::UtcNow();
    if (GameSavedDataManager* m = GameSavedDataManager::Get()) {
        m->savePrefData(SaveDataTypes::achievementData);
    } else {
        engine::Debug::LogWarning("Achievement progress kept in memory: no save manager to write it");
    }
}

int AchievementDataSaveContainer::GetDataCount(const std::string& title) const {
    auto it = AchievementsaveDictionary.find(title);
    return it == AchievementsaveDictionary.end() ? 0 : it->second.CheckCount;
}

int AchievementDataSaveContainer::GetDataClaimIndex(const std::string& title) const {
    auto it = AchievementsaveDictionary.find(title);
    return it == AchievementsaveDictionary.end() ? 0 : it->second.ClaimedIndex;
}
