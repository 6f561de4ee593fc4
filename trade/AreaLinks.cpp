/*
 * Runs the function a tutorial slot holds, testing it first because calling an empty std::function
 * throws; an empty slot is reported by name.
 */
#include "trade/AreaLinks.h"

#include "core/NotBuiltYet.h"

namespace {

void Forward(const AreaLinks::Call& slot, const char* what) {
    if (slot)
        slot();
    else
        NotBuiltYet(what);
}

}  // namespace

void AreaLinks::PlayChickenEggTutorial() {
    Forward(playChickenEggTutorial, "TutorialManager.PlayChickenEggTutorial");
}
void AreaLinks::PlayDatesTutorial() {
    Forward(playDatesTutorial, "TutorialManager.PlayDatesTutorial");
}
