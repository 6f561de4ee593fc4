/*
 * Chooses, for each load, between the cheese maker and the counter, and leaves the rest of the
 * work to ProductDeliveryHelper.
 */
#include "helpers/ProductDeliveyHelperCheeseSupplier.h"

#include "core/GameSavedDataManager.h"
#include "core/mapArea.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "trade/CustomerHandler.h"

void ProductDeliveyHelperCheeseSupplier::HandleDrop() {
    if (HasPath()) return;
    if (!MilkGoesToCheese()) {
        ProductDeliveryHelper::HandleDrop();
        return;
    }
    SetActionIndex(0.25f);
    GoTo(cheeseRawMatDropPoint.get());
    PickStack.reset();
}

bool ProductDeliveyHelperCheeseSupplier::MilkGoesToCheese() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save || save->GetAreaUnlockStatus(mapArea::cheeseMachineArea1) != 1) return false;
    const StackHandler* own = HelperStack.get();
    if (!own || own->stackList.empty() || own->stackList[0].objStack.empty()) return false;
    // The last item of the first pile stands for the whole load; any other product goes to the
    // counter.
    const gameItem* top = own->stackList[0].objStack.back().get();
    if (!top || top->itemtype != ItemType::milkBottle) return false;
    // The leading :: is needed because the member CustomerHandler hides the class of that name.
    const ::CustomerHandler* counter = CustomerHandler.get();
    const StackHandler* sale = milkSellStack.get();
    if (!counter || !sale || !cheeseRawMatDropPoint) {
        LogOnce(loggedNoCounter_,
                "has no counter, milk sale stack or cheese intake; milk goes to the counter");
        return false;
    }
    // With 21 bottles on sale the orders are not asked; with 20 or fewer, one camel-milk order
    // among the two asked keeps the load for the counter.
    if (sale->stackCount > kPlentyOfMilk) return true;
    return counter->GetCurrentOrderType(0) != ItemType::milkBottle &&
           counter->GetCurrentOrderType(1) != ItemType::milkBottle;
}
