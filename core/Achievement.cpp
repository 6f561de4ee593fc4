/*
 * Turns saved counts and claims into the state of one achievement. The claim index is read from
 * the save record at construction and again only by UpdateView(true), while counts are looked up
 * in the record each time. Progress writes to the record first, then refreshes the window and
 * tests the current level against the new count.
 */
#include "core/Achievement.h"

#include <algorithm>
#include <utility>

#include "core/AchievementDataSaveContainer.h"
#include "core/AchievementManager.h"

namespace {

int SavedClaimIndex(const std::string& title) {
    const AchievementDataSaveContainer* record = AchievementManager::Record();
    return record ? record->GetDataClaimIndex(title) : 0;
}

}  // namespace

Achievement::Achievement(std::string title, std::vector<AchievementLevel> levels)
    : Title(std::move(title)), _levels(std::move(levels)) {
    // Reads the member Title, because the parameter has already been moved from.
    _currentLevelIndex = SavedClaimIndex(Title);
    const int last = static_cast<int>(_levels.size()) - 1;
    // With three levels and a saved index of 3, the clamp picks level 2, the last one.
    if (last >= 0) Description = _levels[static_cast<size_t>(std::clamp(_currentLevelIndex, 0, last))].Description();
}

bool Achievement::IsCompleted() const {
    return _currentLevelIndex >= LevelCount();
}

const AchievementLevel& Achievement::GetCurrentLevel() const {
    if (IsCompleted()) return _levels.back();
    return _levels[static_cast<size_t>(std::max(_currentLevelIndex, 0))];
}

int Achievement::GetCurrentCompleteIndex() const {
    return IsCompleted() ? LevelCount() : _currentLevelIndex;
}

void Achievement::Progress(int amount, int countAssignment, bool assign) {
    if (IsCompleted()) return;
    AchievementDataSaveContainer* record = AchievementManager::Record();
    if (!record) return;
    AchievementSaveDataType update;
    update.Title = Title;
    update.CheckCount = amount;
    record->UpdateData(update, countAssignment, assign);
    UpdateView(false);
    // This holds for every report while a reached level is unclaimed, so the manager can be told
    // more than once.
    if (GetCurrentLevel().IsCompleted())
        if (AchievementManager* manager = AchievementManager::Get()) manager->AchievementComplete();
}

void Achievement::UpdateView(bool updateIndex) {
    if (updateIndex) _currentLevelIndex = SavedClaimIndex(Title);
    AchievementManager::RefreshWindow();
}
