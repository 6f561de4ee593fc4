#pragma once
// The owner of the achievements: the table built from the remote data set at farm start, the
// progress hook every gameplay report goes through, and the claims made in the achievements
// window. Counts and claims live in the save record. One instance for the whole process; a later
// copy destroys its own object.
#include <map>
#include <string>
#include <vector>

#include "core/Achievement.h"
#include "core/AchievementLevel.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class AchievementDataSaveContainer;
class AchievementView;

class AchievementManager : public engine::Component {
public:
    static constexpr const char* Achievement_Data_TitleKey = "AchievementDataTitleKeyNewMap";
    static constexpr const char* Achievement_Data_Versiion = "AchievementDataVersiion";
    static constexpr const char* Achievement_Data_Json = "AchievementDataJson";

    static engine::Ref<AchievementManager> instance;
    static AchievementManager* Get() { return instance.get(); }

    // A level's target was reached / a level was claimed; the HUD badge refreshes.
    static inline engine::Event<> OnAchievementCompleted;
    static inline engine::Event<> OnAchievementClaimed;

    engine::Ref<engine::Transform> gemAnimTransform;  // where a claim's gems fly from

    void Awake() override;

    // Builds the table from the cached data set; the game manager calls it at farm start.
    void ManualStart();

    // A gameplay report for the achievement of that title: progress adds, a countAssignment
    // above 0 replaces the count. A title without a definition is ignored.
    void ProgressAchievement(const std::string& title, int progress, int countAssignment);
    // A recounted total that replaces the saved count, also when it is 0.
    void AssignAchievementCount(const std::string& title, int count);

    // Finishes a claim made on a row of the achievements window: the gem effect from the row,
    // the achievement moves on, the badge and the window refresh.
    void AchievementClaimed(AchievementView* view, bool updateIndex);
    void AchievementComplete();

    // nullptr for a title without a definition.
    Achievement* GetAchievement(const std::string& title);
    // Achievements whose current level can be claimed.
    int GetCompleteAchievementCount() const;
    int GetTotalCompleteCount() const;
    // The current level of every achievement, in definition order.
    std::vector<AchievementLevel> GetAchievements() const;

    // The save record the counts live in; nullptr (logged once) without a save manager.
    static AchievementDataSaveContainer* Record();
    // Repopulates the achievements window when it is open.
    static void RefreshWindow();

private:
    std::map<std::string, Achievement> _achievements;
    std::vector<std::string> order_;  // titles in definition order
};
