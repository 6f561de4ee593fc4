#include "trade/PillarCostumization.h"

#include "core/GameManager.h"
#include "trade/VariantSlots.h"

void PillarCostumization::Selectpillar(int index, const std::string& fence) {
    variant_slots::Show(*this, fences, index, fence);
}

// Joined only while active: a hidden pillar changes at the first refresh after it shows.
void PillarCostumization::OnEnable() {
    if (listening_) return;
    joined_ = GameManager::pillarCustomization.Add(this, [this](int index, const std::string& fence) { Selectpillar(index, fence); });
    listening_ = true;
}

void PillarCostumization::OnDisable() {
    if (!listening_) return;
    GameManager::pillarCustomization.Remove(joined_);
    listening_ = false;
}
