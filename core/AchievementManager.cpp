#include "core/AchievementManager.h"

#include "core/NotBuiltYet.h"
#include "engine/Debug.h"

engine::Ref<AchievementManager> AchievementManager::instance;

void AchievementManager::ProgressAchievement(const std::string& title, int progress, int countAssignment) {
    engine::Debug::Logf("Achievement progress \"{}\" {} ({}) not counted", title, progress, countAssignment);
}

int AchievementManager::GetCompleteAchievementCount() {
    NotBuiltYet("AchievementManager.GetCompleteAchievementCount");
    return 0;
}
