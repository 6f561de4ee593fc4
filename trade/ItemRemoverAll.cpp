/*
 * Moves goods from a carrier inside the trigger to the counter, one per accepted call, and reports
 * each move as a sale. OnTriggerStay first checks the time, then picks the item by kind of
 * carrier, hands it to the sale stacks, and informs missions, tasks, the UI and listeners before
 * setting the next allowed time.
 */
#include "trade/ItemRemoverAll.h"

#include <algorithm>

#include "core/LogOnce.h"
#include "core/MissionManager.h"
#include "core/UIManager.h"
#include "engine/Time.h"
#include "farm/Carrier.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "trade/ItemPusherToSales.h"

using Assets::Brimvale::Scripts::UI::UIManager;

bool ItemRemoverAll::Removes(ItemType type) const {
    return std::find(removeTypes.begin(), removeTypes.end(), type) != removeTypes.end();
}

gameItem* ItemRemoverAll::TakeFromPlayer(StackHandler& stack) {
    for (int c = 0; c < static_cast<int>(stack.stackList.size()); ++c) {
        const auto& column = stack.stackList[static_cast<size_t>(c)].objStack;
        // Walks from the back of the column, which is its top. The loop is left right after the
        // pop, because removing an item can invalidate the iterator.
        for (auto it = column.rbegin(); it != column.rend(); ++it) {
            gameItem* item = it->get();
            if (!item || !Removes(item->itemtype)) continue;
            gameItem* taken = stack.popSpecificObj(item, c);
            stack.RecalculateAllStackItemPositions();
            if (stack.isPlayer) stack.EnableAndDisableCrates();
            return taken;
        }
    }
    return nullptr;
}

void ItemRemoverAll::OnTriggerStay(engine::Collider& other) {
    if (engine::Time::time() < _nextPickTime) return;
    StackHandler* stack = Carrier::StackOf(other);
    if (!stack || !stack->canPick()) return;

    gameItem* item = nullptr;
    if (Carrier::Carries(other, "Helper")) {
        // The item popObj hands out: with several columns that is the top of the pop column.
        const gameItem* top = stack->TopItem();
        // Checked before popping, so a helper with a foreign item on top keeps its stack
        // untouched.
        if (!top || !Removes(top->itemtype)) return;
        item = stack->popObj();
    } else {
        item = TakeFromPlayer(*stack);
    }
    if (!item) return;

    // Read before the hand-over, since PushItemToStack may deactivate the item.
    const ItemType type = item->itemtype;
    if (ItemPusherToSales* pusher = itemPusherToSales.get()) pusher->PushItemToStack(item);
    if (MissionManager* missions = MissionManager::instance.get()) missions->UpdateSellingMission(type, 1);
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateItemSellingTask(type, 1);
    else
        LogMissingOnce("TaskSystemManager.instance");
    if (UIManager* ui = UIManager::UI.get()) ui->InvokeOrderDelivery();
    onItemPushed.Raise();
    // With the default interval, a move at time 12.0 blocks further ones until 12.1.
    _nextPickTime = engine::Time::time() + pickInterval;
}

void ItemRemoverAll::OnTriggerExit(engine::Collider&) {
    _nextPickTime = 0;
}
