/*
 * Ends a step one frame after it is entered: Enter starts a routine that waits, then calls the
 * manager method chosen by ends. If there is no manager, the routine just finishes and the
 * tutorial does not move on.
 */
#include "goals/TutorialStepStandIn.h"

#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"
#include "goals/TutorialManager.h"

void TutorialStepStandIn::Enter() {
    NotBuiltYet("tutorial step " + stepName);
    TutorialTask::Enter();
    updateRoutine = StartRoutine(UpdateRoutine());
}

engine::Routine TutorialStepStandIn::UpdateRoutine() {
    // The wait lets Enter store the routine's handle before it is cleared below.
    co_await engine::NextFrame{};
    // The manager's exit or NextTutorial stops this routine; let go of the handle first.
    updateRoutine = {};
    TutorialManager* manager = Manager();
    if (!manager) co_return;
    switch (ends) {
        case Ends::MainStep:
            // The count goes up before NextTutorial, which expects it raised, for example from 3
            // to 4.
            if (GameSavedDataManager* save = GameSavedDataManager::Get())
                save->set_TutorialsPlayedCount(save->TutorialsPlayedCount() + 1);
            manager->NextTutorial();
            break;
        case Ends::ChickenEgg:
            manager->ExitChickenEggTutorial();
            break;
        case Ends::Dates:
            manager->ExitDatesTutorial();
            break;
        case Ends::BarnSkin:
            manager->ExitBarnSkinTutorial();
            break;
        case Ends::StackUpgrade:
            manager->ExitStackUpgradeTutorial();
            break;
    }
}
