/*
 * Turns the end of a cycle animation into goods: Awake registers the handler under the name the
 * animation event calls, and the handler disables the animator, takes each product from the shared
 * pool and pushes it onto the table. Listeners of onMachineAnimationEnd are told last, when the
 * output is already placed.
 */
#include "animals/MachineAnimationEvent.h"

#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "trade/CheeseDoubleBooster.h"

void MachineAnimationEvent::Awake() {
    RegisterMethod(kOnAnimationComplete, [this] { OnAnimationComplete(); });
}

void MachineAnimationEvent::OnAnimationComplete() {
    if (!animator) animator = GetComponent<engine::Animator>();
    // Disabled before the event is raised: a listener that enables the animator for the next cycle
    // would otherwise have it switched off again.
    if (engine::Animator* a = animator.get()) a->set_enabled(false);  // idle: the next cycle may start
    PlaceProduct();
    if (CheeseDoubleBooster* booster = cheeseBooster.get(); booster && booster->IsBoosterActive()) PlaceProduct();
    onMachineAnimationEnd.Raise();
}

void MachineAnimationEvent::PlaceProduct() {
    StackHandler* table = dateStack.get();
    if (!table) {
        MissingReference("MachineAnimationEvent.dateStack");
        return;
    }
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    if (!pool) {
        MissingReference("GameManager.poolManager");
        return;
    }
    gameItem* item = pool->getItem(table->storingType);
    if (!item) return;  // the pool logged the missing kind
    // Set before the push, so the item starts at the machine instead of wherever it was.
    if (engine::Transform* at = machinePoint.get()) item->transform().set_position(at->position());
    table->pushObj(item, 0, false, false, false);
    table->saveDataFunc();
    if (table->storingType == ItemType::cheese)
        if (MissionManager* missions = MissionManager::instance.get())
            missions->UpdateCheeseMachineMission(ItemType::cheese, 1);
}
