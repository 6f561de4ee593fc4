/*
 * Keeps the set as a plain list and answers questions by scanning it each time, so no stored count
 * has to follow the flags on the missions. FromJson fills a separate list first and moves it in
 * only after the read succeeded, which keeps the old set intact on failure.
 */
#include "core/MissionsContainer.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/json/Json.h"

namespace Assets::Brimvale::Scripts::Missions {

void MissionsContainer::AddMission(std::shared_ptr<Mission> mission) {
    missions.push_back(std::move(mission));
}

void MissionsContainer::RemoveMission(const std::shared_ptr<Mission>& mission) {
    // Compares pointers, not contents: another object with the same values is not found, and then
    // nothing is removed.
    auto it = std::find(missions.begin(), missions.end(), mission);
    if (it != missions.end()) missions.erase(it);
}

int MissionsContainer::GetCompletedMissionCount() const {
    return static_cast<int>(std::count_if(missions.begin(), missions.end(),
                                          [](const auto& m) { return m->isCompleted && !m->isClaimed; }));
}

bool MissionsContainer::AllMissionCompleted() const {
    return std::all_of(missions.begin(), missions.end(), [](const auto& m) { return m->isCompleted; });
}

bool MissionsContainer::AllMissionClaimed() const {
    return std::all_of(missions.begin(), missions.end(), [](const auto& m) { return m->isClaimed; });
}

void MissionsContainer::CopyMissions(std::vector<std::shared_ptr<Mission>> list, bool isCompleted) {
    missions = std::move(list);
    // False does not clear anything; entries keep the flag they came with.
    if (isCompleted)
        for (auto& m : missions) m->isCompleted = true;
}

std::string MissionsContainer::ToJson() const {
    std::string text = engine::Json::Write(missions);
    engine::Debug::Log("Missionss Text" + text);
    return text;
}

bool MissionsContainer::FromJson(const std::string& text) {
    std::vector<std::shared_ptr<Mission>> read;
    if (!engine::Json::Read(text, read, "MissionsData")) return false;
    // The scans above dereference entries unchecked, so nulls must not get into the set.
    const auto nulls = std::erase(read, nullptr);
    if (nulls > 0) engine::Debug::LogWarningf("MissionsData: {} null entries left out", nulls);
    missions = std::move(read);
    return true;
}

}  // namespace Assets::Brimvale::Scripts::Missions
