/*
 * Runs the selling step of the tutorial as one routine. It makes sure a bottle exists, forces a
 * customer order for it, points the player at the counter, then waits twice: first for
 * orderDelivered, which the UI manager's event sets, then for the coin pile to become pickable.
 * Only after both does it count the step and move to the next one.
 */
#include "goals/OrderDelivery.h"

#include "animals/MilkingAreaController.h"
#include "core/GameManager.h"
#include "core/ItemType.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/MilkStacking.h"
#include "goals/TutorialManager.h"
#include "trade/CustomerHandler.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// Looks the pile up through the hub on each call, so a missing link gives null and the waiting
// routine simply keeps polling.
StackHandler* CoinPile() {
    GameManager* hub = GameManager::instance.get();
    TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    return tutorial ? tutorial->coinStack.get() : nullptr;
}

}  // namespace

void OrderDelivery::Enter() {
    TutorialTask::Enter();
    StartRoutine(UpdateRoutine());
    if (UIManager* ui = UIManager::UI.get())
        ui->OrderDelivery.Add(this, [this] { orderDelivered = true; });
    else
        LogMissingOnce("UIManager.UI");
}

void OrderDelivery::Exit() {
    TutorialTask::Exit();
    // Drops the handler added in Enter, which captures this task.
    if (UIManager* ui = UIManager::UI.get()) ui->OrderDelivery.RemoveOwner(this);
}

engine::Routine OrderDelivery::UpdateRoutine() {
    TutorialManager* manager = Manager();
    StackHandler* table = manager ? manager->camelBottleStack.get() : nullptr;
    if (!table) LogMissingOnce("TutorialManager.camelBottleStack");
    // Without a bottle anywhere the sale could never be made: one flies onto the table.
    if (table && !MilkStacking::PlayerHoldsBottle() && table->stackCount == 0) {
        GameManager* hub = GameManager::instance.get();
        PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
        MilkingAreaController* area = hub ? hub->milkingAreaController.get() : nullptr;
        gameItem* bottle = pool ? pool->getItem<gameItem>(ItemType::milkBottle) : nullptr;
        if (bottle) {
            // Placing the bottle at the first milking point before the push makes its flight start
            // there. Without such a point it starts from where it already is.
            if (area && !area->milkingPoint.empty() && area->milkingPoint[0])
                bottle->transform().set_position(area->milkingPoint[0]->position());
            table->pushObj(bottle, 0, false, false, false);
        } else {
            LogMissingOnce("PoolManager: milk bottle");
        }
    }
    // The order asks for exactly one bottle, which the single bottle placed above can satisfy.
    if (customerHandler)
        customerHandler->ForceGenerateOrder(1, ItemType::milkBottle);
    else
        LogMissingOnce("OrderDelivery.customerHandler");
    Analytics("Tutorial:Started:OrderDelivery");
    Title(deliverPointTransform.get(), "Sell Milk", deliverOrder);
    if (dropIcon) dropIcon->SetActive(false);
    GuideTo(deliverPointTransform.get());
    Arrow(targetPointArrow.get(), previewPoint.get(), true);
    OpenHud();
    co_await engine::WaitUntil([this] { return orderDelivered; });

    ShowGuideLine(false);
    // The sale and the coins are separate moments: the step counts as played only when the pile
    // can be picked from.
    co_await engine::WaitUntil([] {
        StackHandler* pile = CoinPile();
        return pile && pile->canPick();
    });
    CountPlayed();
    TitleDone();
    co_await engine::WaitSeconds(1);

    // The drop icon was hidden while the guide arrow marked the spot, so it returns as the arrow
    // goes.
    if (dropIcon) dropIcon->SetActive(true);
    Arrow(targetPointArrow.get(), nullptr, false);
    Analytics("Tutorial:Completed:OrderDelivery");
    Logger::LogDesignEvent("FTUE:Sell Milk bottles");
    co_await engine::WaitSeconds(nextTaskDelay);
    if (manager) manager->NextTutorial();
}
