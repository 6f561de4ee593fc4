#pragma once
// Crop yield multiplied for a number of hours: starting one sets the saved CropMultiplier at once (replacing
// any earlier one) and lists the record; its end sets the multiplier back to 0 and drops the
// records of its kind.
#include <memory>

#include "core/Booster.h"

class CropBooster : public Booster {
public:
    float multiplier = 0;

    CropBooster() = default;  // a record read back from a save
    // duration in hours. Sets the saved multiplier; Create also lists the record.
    CropBooster(int duration, float multiplier);
    // Starts one: the multiplier in force at once and the record in the saved list.
    static std::shared_ptr<CropBooster> Create(int duration, float multiplier);

    void Process() override;
    void Fields(engine::JsonFields& f) override;
};
