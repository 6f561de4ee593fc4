/*
 * Start indexes the wagon stacks by product, and two maps work from that index: _stackHandlers
 * finds the wagon for an item, _counters holds what that wagon received since its last save. Each
 * OnTriggerStay call that gets past the step check either moves one item and returns, or falls
 * through to Save, which OnTriggerExit also calls. Start has to run first, because without the
 * index no item finds a wagon and nothing moves.
 */
#include "trade/OrderSeller.h"

#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/MissionManager.h"
#include "core/TypeConversion.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "farm/Carrier.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "trade/TrainManager.h"

void OrderSeller::Start() {
    for (const auto& ref : stackHandlerRefs) {
        StackHandler* wagon = ref.get();
        if (!wagon) continue;
        // The key must be the value a gameItem carries in itemtype, since OnTriggerStay looks the
        // wagon up by that; the stack's own stackType is converted for this reason.
        const ItemType product = TypeConversion::itemStack_SellerConversion(wagon->stackType);
        if (_stackHandlers.count(product)) {
            engine::Debug::LogErrorf("{}: two wagon stacks carry product {}; the first is used",
                                     gameObject().name, static_cast<int>(product));
            continue;
        }
        _stackHandlers[product] = wagon;
        _counters[product] = 0;
    }
}

int OrderSeller::PendingCount(ItemType type) const {
    auto it = _counters.find(type);
    return it == _counters.end() ? 0 : it->second;
}

void OrderSeller::OnTriggerStay(engine::Collider& other) {
    StackHandler* visitor = Carrier::StackOf(other);
    if (!visitor) return;
    // A carrier with several colliders reports once per collider: one item per physics step.
    const int64_t step = gameObject().world().fixedStepCount();
    if (step == _lastStep) return;
    _lastStep = step;
    // The item a pop hands out: with several columns that is the top of the pop column, which
    // must be the one whose wagon is chosen.
    const gameItem* top = visitor->canPick() ? visitor->TopItem() : nullptr;
    if (top) {
        auto it = _stackHandlers.find(top->itemtype);
        StackHandler* wagon = it == _stackHandlers.end() ? nullptr : it->second.get();
        if (wagon && wagon->canStore()) {
            const ItemType type = top->itemtype;
            if (MissionManager* missions = MissionManager::instance.get())
                missions->UpdateSellingMission(type, 1);
            if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
                tasks->UpdateItemSellingTask(type, 1);
            else
                LogMissingOnce("TaskSystemManager.instance");
            // The count also marks the wagon as changed: Save skips products whose count is 0.
            ++_counters[type];
            if (gameItem* item = visitor->popObj()) wagon->pushObj(item, 0, false, false, false);
            if (visitor->isPlayer) visitor->EnableAndDisableCrates();
            if (TrainManager* trains = trainManager.get())
                trains->CheckOrderCompletion();
            else
                LogMissingOnce("OrderSeller.trainManager");
            return;
        }
    }
    // Reached when nothing moved. Save returns without writing when all counts are 0, so an idle
    // visitor does not cause a write at each step.
    Save();
}

void OrderSeller::OnTriggerExit(engine::Collider& other) {
    // Steps that moved an item returned before Save, so a carrier that leaves while still
    // unloading has its last items stored here.
    if (Carrier::StackOf(other)) Save();
}

void OrderSeller::Save() {
    bool saved = false;
    for (auto& [type, count] : _counters) {
        if (count == 0) continue;
        if (StackHandler* wagon = _stackHandlers[type].get()) wagon->saveDataFunc();
        count = 0;
        saved = true;
    }
    if (!saved) return;
    // Written once, after the loop has run saveDataFunc on the changed wagons. With counts of 3
    // and 0, the first wagon is saved and its count reset, the second is skipped, and one table
    // write follows.
    if (GameSavedDataManager* save = GameSavedDataManager::Instance.get()) save->SaveTableData();
}
