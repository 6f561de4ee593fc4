#include "trade/GatesCostumization.h"

#include "core/GameManager.h"
#include "trade/VariantSlots.h"

void GatesCostumization::SelectGate(int index, const std::string& fence) {
    variant_slots::Show(*this, fences, index, fence);
}

// Joined only while active: a hidden gate changes at the first refresh after it shows.
void GatesCostumization::OnEnable() {
    if (listening_) return;
    joined_ = GameManager::gatesCustomization.Add(this, [this](int index, const std::string& fence) { SelectGate(index, fence); });
    listening_ = true;
}

void GatesCostumization::OnDisable() {
    if (!listening_) return;
    GameManager::gatesCustomization.Remove(joined_);
    listening_ = false;
}
