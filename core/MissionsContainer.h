#pragma once
// The day's mission set (a shared data asset: the mission manager and the missions window hold
// the same one). Entries are shared so a window row keeps its mission while the set changes.
#include <memory>
#include <string>
#include <vector>

#include "core/Mission.h"

namespace Assets::Brimvale::Scripts::Missions {

class MissionsContainer {
public:
    std::vector<std::shared_ptr<Mission>> missions;  // at most three in play

    const std::vector<std::shared_ptr<Mission>>& GetMissions() const { return missions; }
    int Count() const { return static_cast<int>(missions.size()); }
    void AddMission(std::shared_ptr<Mission> mission);
    void RemoveMission(const std::shared_ptr<Mission>& mission);  // the first equal entry
    void ClearMissions() { missions.clear(); }

    template <class T>
    std::vector<std::shared_ptr<T>> GetMissionsOfType() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& m : missions)
            if (auto t = std::dynamic_pointer_cast<T>(m)) out.push_back(std::move(t));
        return out;
    }

    // Completed and not yet claimed (the HUD badge).
    int GetCompletedMissionCount() const;
    bool AllMissionCompleted() const;  // true for an empty set
    bool AllMissionClaimed() const;    // true for an empty set
    // Takes the list as the set; isCompleted also marks every entry completed.
    void CopyMissions(std::vector<std::shared_ptr<Mission>> list, bool isCompleted);

    // The set as JSON, each element tagged by "$type" first ("[]" when empty); logged.
    std::string ToJson() const;
    // Replaces the set with the one the text holds. False, with the set unchanged, when the text
    // is not a JSON list; an element of an unknown kind is left out with a log line.
    bool FromJson(const std::string& text);
};

}  // namespace Assets::Brimvale::Scripts::Missions
