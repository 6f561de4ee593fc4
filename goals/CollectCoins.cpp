/*
 * Points the player at the coin pile, polls the manager's coinStack until nothing can be picked
 * from it, then counts the step and moves the tutorial on.
 */
#include "goals/CollectCoins.h"

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "farm/StackHandler.h"
#include "goals/TutorialManager.h"

void CollectCoins::Enter() {
    TutorialTask::Enter();
    StartRoutine(UpdateRoutine());
}

engine::Routine CollectCoins::UpdateRoutine() {
    Analytics("Tutorial:Started:CollectCoins");
    Title(coinsCollectionTransform.get(), "Collect Coins", collectCoins);
    GuideTo(coinsCollectionTransform.get());
    Arrow(targetPointArrow.get(), previewPoint.get(), true);
    OpenHud();
    // The pile is looked up on each poll. A missing manager or pile counts as emptied, so the step
    // finishes instead of waiting on something that is not there.
    co_await engine::WaitUntil([this] {
        TutorialManager* manager = Manager();
        StackHandler* pile = manager ? manager->coinStack.get() : nullptr;
        return !pile || !pile->canPick();
    });

    CountPlayed();
    ShowGuideLine(false);
    TitleDone();
    co_await engine::WaitSeconds(1.5);
    Logger::LogDesignEvent("FTUE:Collect Coins");
    Analytics("Tutorial:Completed:CollectCoins");
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
