#include "core/Booster.h"

#include "core/TimeDifferenceManager.h"

Booster::Booster(int hours) {
    startTime = TimeDifferenceManager::UtcNow();
    endTime = startTime.AddHours(hours);
}

void Booster::Process() { isCompleted = TimeDifferenceManager::UtcNow() >= endTime; }

void Booster::WriteKindMembers(OrderedJson& out) const {
    if (savedMultiplier_) out["multiplier"] = *savedMultiplier_;
}

void Booster::ReadKindMembers(const OrderedJson& in) {
    auto it = in.find("multiplier");
    if (it != in.end() && it->is_number()) savedMultiplier_ = it->get<float>();
}
