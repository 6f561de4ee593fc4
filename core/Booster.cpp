#include "core/Booster.h"

#include "core/TimeDifferenceManager.h"
#include "engine/json/Json.h"

Booster::Booster(int hours) {
    startTime = TimeDifferenceManager::UtcNow();
    endTime = startTime.AddHours(hours);
}

void Booster::Process() {
    isCompleted = TimeDifferenceManager::UtcNow() >= endTime;
}

void Booster::Fields(engine::JsonFields& f) {
    f("startTime", startTime)("endTime", endTime)("isCompleted", isCompleted);
    if (f.reading() || savedMultiplier_) f("multiplier", savedMultiplier_);
}
