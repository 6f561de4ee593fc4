#include "trade/FencesCostumization.h"

#include "core/GameManager.h"
#include "trade/VariantSlots.h"

void FencesCostumization::SelectFence(int index, const std::string& fence) {
    variant_slots::Show(*this, fences, index, fence);
}

// Joined only while active: a hidden fence line changes at the first refresh after it shows.
void FencesCostumization::OnEnable() {
    if (listening_) return;
    joined_ = GameManager::fencesCustomization.Add(this, [this](int index, const std::string& fence) { SelectFence(index, fence); });
    listening_ = true;
}

void FencesCostumization::OnDisable() {
    if (!listening_) return;
    GameManager::fencesCustomization.Remove(joined_);
    listening_ = false;
}
