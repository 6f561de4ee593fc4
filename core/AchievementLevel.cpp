/*
 * Holds one level's fixed texts, target and reward, and keeps no progress of its own. Completion
 * is worked out from the saved count on each call, and a claim changes only the save record.
 */
#include "core/AchievementLevel.h"

#include <utility>

#include "core/AchievementDataSaveContainer.h"
#include "core/AchievementManager.h"

AchievementLevel::AchievementLevel(std::string title, std::string titleArab, std::string description,
                                   std::string descriptionArab, int reward, int checkAmount)
    : title_(std::move(title)),
      titleArab_(std::move(titleArab)),
      description_(std::move(description)),
      descriptionArab_(std::move(descriptionArab)),
      reward_(reward),
      checkAmount_(checkAmount) {}

bool AchievementLevel::IsCompleted() const {
    const AchievementDataSaveContainer* record = AchievementManager::Record();
    // Without a record no level counts as completed.
    return record && record->GetDataCount(title_) >= checkAmount_;
}

int AchievementLevel::ClaimReward() const {
    AchievementDataSaveContainer* record = AchievementManager::Record();
    // A claim that cannot be recorded pays nothing.
    if (!record) return 0;
    AchievementSaveDataType claim;
    claim.Title = title_;
    claim.ClaimedIndex = 1;
    record->UpdateData(claim, 0);
    return reward_;
}
