#pragma once
// The owner of the achievements. Only the progress hook that the save manager calls exists so
// far.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class AchievementManager : public engine::Component {
public:
    static engine::Ref<AchievementManager> instance;
    static AchievementManager* Get() { return instance.get(); }

    // Progress by title; counts nothing.
    void ProgressAchievement(const std::string& title, int progress, int countAssignment);
};
