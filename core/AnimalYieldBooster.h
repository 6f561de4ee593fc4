#pragma once
// Animal products multiplied for a number of hours: starting one sets the saved AnimalYieldMultiplier at once (replacing
// any earlier one) and lists the record; its end sets the multiplier back to 0 and drops the
// records of its kind.
#include <memory>

#include "core/Booster.h"

class AnimalYieldBooster : public Booster {
public:
    float multiplier = 0;

    AnimalYieldBooster() = default;  // a record read back from a save
    // duration in hours. Sets the saved multiplier; Create also lists the record.
    AnimalYieldBooster(int duration, float multiplier);
    // Starts one: the multiplier in force at once and the record in the saved list.
    static std::shared_ptr<AnimalYieldBooster> Create(int duration, float multiplier);

    void Process() override;
    void Fields(engine::JsonFields& f) override;
};
