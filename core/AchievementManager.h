#pragma once
// The owner of the achievements. Only the progress hook that the save manager calls, what the
// HUD badge asks and the farm start's call exist so far.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class AchievementManager : public engine::Component {
public:
    static engine::Ref<AchievementManager> instance;
    static AchievementManager* Get() { return instance.get(); }

    // An achievement level was reached / claimed; the HUD badge refreshes.
    static inline engine::Event<> OnAchievementCompleted;
    static inline engine::Event<> OnAchievementClaimed;

    // Loads the achievement definitions at farm start; not built yet.
    void ManualStart();

    // Achievements with an unclaimed level whose target is reached. Nothing is counted yet: 0.
    int GetCompleteAchievementCount();

    // Progress by title; counts nothing.
    void ProgressAchievement(const std::string& title, int progress, int countAssignment);
    // A recounted total that replaces the saved count, also when it is 0; counts nothing yet.
    void AssignAchievementCount(const std::string& title, int count);
};
