#pragma once
// An egg or wool process area, shown once its animal kind's area is unlocked.
#include "core/AnimalType.h"
#include "engine/Component.h"

class ProcessAreaController : public engine::Component {
public:
    AnimalType animalType = AnimalType::chicken;

    // True when the kind's area is unlocked (chicken, sheep, ostrich); false for other kinds.
    bool isOperatable() const;
    // Shows the area.
    void manualStart();
};
