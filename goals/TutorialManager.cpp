#include "goals/TutorialManager.h"

#include "core/NotBuiltYet.h"

void TutorialManager::StartTutorial() {
    NotBuiltYet("TutorialManager.StartTutorial");
}
