#pragma once
// One achievement: its ladder of levels and how many of them are claimed. Counts and claims live
// in the save record; the claim index here follows the record when the view is refreshed.
#include <string>
#include <vector>

#include "core/AchievementLevel.h"

class Achievement {
public:
    // levels must not be empty.
    Achievement(std::string title, std::vector<AchievementLevel> levels);

    std::string Title;
    std::string Description;  // the level at the saved claim index (clamped), when made

    // Every level claimed (a saved claim index at or above the number of levels).
    bool IsCompleted() const;
    // The level at the claim index; the last one once completed.
    const AchievementLevel& GetCurrentLevel() const;
    // The number of levels once completed, else the claim index.
    int GetCurrentCompleteIndex() const;
    int LevelCount() const { return static_cast<int>(_levels.size()); }

    // Adds amount to the saved count, or replaces it by countAssignment when that is above 0 (or
    // always, with assign). A completed achievement ignores progress.
    void Progress(int amount, int countAssignment, bool assign = false);
    // updateIndex: take the claim index from the save record. Then refreshes the open window.
    void UpdateView(bool updateIndex);

private:
    std::vector<AchievementLevel> _levels;
    int _currentLevelIndex = 0;
};
