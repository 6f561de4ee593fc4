#pragma once
// An egg or wool process area, shown once its animal kind's area is unlocked.
#include <array>

#include "core/AnimalType.h"
#include "core/NotBuiltYet.h"
#include "engine/Component.h"

class ProcessAreaController : public engine::Component {
public:
    AnimalType animalType = AnimalType::chicken;
    // Which nest slots of a laying area work; slots 1 and 2 follow the bought coops.
    std::array<bool, 3> isUnlocked{true, false, false};

    // True when the kind's area is unlocked (chicken, sheep, ostrich); false for other kinds.
    bool isOperatable() const;
    // Shows the area.
    void manualStart();
    // The ostrich egg booster's pace, on at the start of a run and off at its end.
    void BoosterStateChange(bool) { NotBuiltYet("ProcessAreaController.BoosterStateChange"); }
    // Golden birds while the golden-egg booster runs; plain again when it ends.
    void ActivateGoldenEggs(bool) { NotBuiltYet("ProcessAreaController.ActivateGoldenEggs"); }
};
