#include "core/AchievementManager.h"

#include "core/NotBuiltYet.h"
#include "engine/Debug.h"

engine::Ref<AchievementManager> AchievementManager::instance;

void AchievementManager::ProgressAchievement(const std::string& title, int progress, int countAssignment) {
    engine::Debug::Logf("Achievement progress \"{}\" {} ({}) not counted", title, progress, countAssignment);
}

void AchievementManager::AssignAchievementCount(const std::string& title, int count) {
    engine::Debug::Logf("Achievement count \"{}\" = {} not counted", title, count);
}

void AchievementManager::ManualStart() {
    NotBuiltYet("AchievementManager.ManualStart");
}

int AchievementManager::GetCompleteAchievementCount() {
    NotBuiltYet("AchievementManager.GetCompleteAchievementCount");
    return 0;
}
