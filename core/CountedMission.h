#pragma once
// The shared part of the eight counter kinds: progress towards a goal, and a text with every
// "[X]" replaced by the goal.
#include <string>

#include "core/IMissionItemTracker.h"
#include "core/Mission.h"

namespace Assets::Brimvale::Scripts::Missions {

class CountedMission : public Mission, public IMissionItemTracker {
public:
    int Obtained() const override { return obtained_; }
    void set_Obtained(int value) override { obtained_ = value; }
    int Required() const override { return required_; }
    void set_Required(int value) override { required_ = value; }

    void UpdateMission(int amount) override { obtained_ += amount; }
    bool CheckIfCompleted() override { return obtained_ >= required_; }
    std::string GetDesc() override;

protected:
    // "Obtained" then "Required"; written after the kind's key field.
    void TrackerFields(engine::JsonFields& f) { f("Obtained", obtained_)("Required", required_); }
    // The icon of the template this mission was made from (looked up by name).
    std::string TemplateIcon() const;

private:
    int obtained_ = 0;
    int required_ = 0;
};

}  // namespace Assets::Brimvale::Scripts::Missions
