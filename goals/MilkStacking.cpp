/*
 * Orders one milk bottle, points the player to the table and waits until the carried stack holds
 * something. It then clears the guide line, reports the step and moves the tutorial on.
 */
#include "goals/MilkStacking.h"

#include "core/ItemType.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "farm/StackHandler.h"
#include "goals/TutorialManager.h"
#include "trade/CustomerHandler.h"

// A first column can exist with nothing in it, so both levels are checked; the outer check also
// guards the index.
bool MilkStacking::PlayerHoldsBottle() {
    StackHandler* stack = PlayerStack();
    return stack && !stack->stackList.empty() && !stack->stackList[0].objStack.empty();
}

void MilkStacking::Enter() {
    TutorialTask::Enter();
    StartRoutine(UpdateRoutine());
}

engine::Routine MilkStacking::UpdateRoutine() {
    if (customerHandler)
        customerHandler->ForceGenerateOrder(1, ItemType::milkBottle);
    else
        LogMissingOnce("MilkStacking.customerHandler");
    OpenHud();
    Analytics("Tutorial:Started:MilkStacking");
    if (dropIcon) dropIcon->SetActive(false);
    Title(previewPoint.get(), "Collect Milk Bottles", pickMilkBottleSprite);
    GuideTo(tablePoint.get());
    Arrow(targetPointArrow.get(), previewPoint.get(), true);
    // Polls the stack itself rather than a pickup event, so a player who arrives already carrying
    // an item passes at once.
    co_await engine::WaitUntil([] { return PlayerHoldsBottle(); });

    ShowGuideLine(false);
    Arrow(targetPointArrow.get(), nullptr, false);
    CountPlayed();
    TitleDone();
    Logger::LogDesignEvent("FTUE:Collect milk bottles");
    Analytics("Tutorial:Completed:MilkStacking");
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
