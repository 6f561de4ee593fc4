/*
 * The wrappers test their slot first because calling an empty std::function throws; an empty one
 * is reported and answered with 0, false or no action.
 */
#include "animals/MilkingLinks.h"

#include "core/NotBuiltYet.h"

int MilkingLinks::HiredMilkHelpers() {
    if (!hiredMilkHelpers) {
        NotBuiltYet("HelperManager: hired milking helpers");
        return 0;
    }
    return hiredMilkHelpers();
}

bool MilkingLinks::MilkBoosterActive() {
    if (!milkBoosterActive) {
        NotBuiltYet("MilkBooster.IsBoosterActive");
        return false;
    }
    return milkBoosterActive();
}

void MilkingLinks::OpenNotEnoughGemWindow() {
    if (!openNotEnoughGemWindow) {
        NotBuiltYet("UIManager.OpenWindow<NotEnoughGemWindow>");
        return;
    }
    openNotEnoughGemWindow();
}

// Assigning nullptr empties a std::function, so the wrappers' fallback branches apply again.
void MilkingLinks::Reset() {
    hiredMilkHelpers = nullptr;
    setMilkHelpers = nullptr;
    milkBoosterActive = nullptr;
    openNotEnoughGemWindow = nullptr;
}
