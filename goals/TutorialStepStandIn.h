#pragma once
// Holds the place of a tutorial step whose own content is not built yet: entered, it says so once
// in the log and ends itself on the next frame the way a finished step ends, so the tutorial
// passes through it (a main step counts itself and asks for the next; a side tutorial calls its
// manager's exit).
#include <string>

#include "goals/TutorialTask.h"

class TutorialStepStandIn : public TutorialTask {
  public:
    enum class Ends { MainStep, ChickenEgg, Dates, BarnSkin, StackUpgrade };

    std::string stepName;  // the step it stands for, for the log
    Ends ends = Ends::MainStep;

    void Enter() override;
    engine::Routine UpdateRoutine() override;
};
