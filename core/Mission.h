#pragma once
// One daily mission: open, then completed by its hook, then claimed by the player; never back.
// The kinds derive from it; a set of them is saved as a "$type"-tagged JSON list.
#include <string>

#include "core/Reward.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonTypeTable.h"

namespace Assets::Brimvale::Scripts::Missions {

class Mission {
public:
    virtual ~Mission() = default;

    std::string name;  // localization key of the text; counter kinds carry "[X]" for the goal
    bool isCompleted = false;
    bool isClaimed = false;
    Reward reward;

    // amount: a positive count of what the kind tracks.
    virtual void UpdateMission(int amount);
    virtual bool CheckIfCompleted();
    // Marks the mission claimed, pays its reward once (multiplier 1) and saves the set. It does
    // not check the flags: the missions window offers the claim only on a completed row.
    virtual void ClaimReward();
    // The text shown in the missions window (localized).
    virtual std::string GetDesc();
    // The sprite id of the icon; empty for none.
    virtual std::string GetIcon();
    virtual Reward GetReward();

    // Adds multiplier x coins and multiplier x experience, and the gems unmultiplied, then plays
    // the gem fly effect.
    void GiveReward(int multiplier);

    virtual void Fields(engine::JsonFields& f);
};

// The ten saved kinds under the class names the stored set uses.
const engine::JsonTypeTable<Mission>& JsonTypes(Mission*);

}  // namespace Assets::Brimvale::Scripts::Missions
