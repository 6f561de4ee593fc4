/*
 * Offers the player extra items for a table that is running low. StackHandler switches this pad on
 * or off by its count, OnTriggerStay opens the popup when the player stands there, and WithGems or
 * WithAds leads to Grant. Grant goes through the table's pushObj, which checks the pad again after
 * each item and so can switch it off once the count passes the threshold.
 */
#include "farm/ResourcesBooster.h"

#include <string>

#include "core/GameManager.h"
#include "core/ItemType.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "engine/Debug.h"
#include "farm/Carrier.h"
#include "farm/FarmSaves.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "trade/BoosterPadSteps.h"

// StackHandler asks this before it changes whether the pad is active.
bool ResourcesBooster::AreaToTrigger() const {
    return FarmSaves::AreaUnlockStatus(CheckAreaUnlock) == 1;
}

void ResourcesBooster::Start() {
    booster_pad::ShowNumber(amountText.get(), "+" + std::to_string(amount));
    booster_pad::ShowNumber(amountTextOnPopUp.get(), "+" + std::to_string(amount));
    booster_pad::ShowNumber(GemCostText.get(), std::to_string(GemCost));
}

// The table turns this object on and off as its count changes, so each new appearance starts with
// the popup closed.
void ResourcesBooster::OnEnable() {
    booster_pad::SetActive(popUp, false);
}

// Tested while the player stays, not just on entry, so the popup can still open once the joystick
// is released or the stock drops. With a threshold of 5, a stack of 5 is offered and a stack of 6
// is not.
void ResourcesBooster::OnTriggerStay(engine::Collider& other) {
    const StackHandler* stack = stackToPush.get();
    const engine::GameObject* offer = popUp.get();
    if (!booster_pad::IsPlayer(other) || !stack || !offer || offer->activeSelf() ||
        !booster_pad::TutorialDone() || Carrier::JoystickTouched() ||
        amountTotriggerPopup < stack->stackCount)
        return;
    booster_pad::SetActive(popUp, true);
}

void ResourcesBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::SetActive(popUp, false);
}

// Gives "none" both without a stack and for a kind that has no name.
std::string ResourcesBooster::KindName() const {
    const StackHandler* stack = stackToPush.get();
    const ItemType kind = stack ? stack->storingType : ItemType::none;
    return std::string(JsonEnumNames(kind).Name(kind).value_or("none"));
}

void ResourcesBooster::WithGems() {
    if (!booster_pad::SpendGems(GemCost)) return;
    Logger::LogDesignEvent("Vcgem:" + KindName());
    Grant();
}

void ResourcesBooster::WithAds() {
    // Nothing is granted here; the items come when the callback is called.
    booster_pad::RequestAd(*this, [this] { Grant(); });
}

void ResourcesBooster::Grant() {
    StackHandler* stack = stackToPush.get();
    if (!stack) {
        MissingReference("ResourcesBooster.stackToPush");
        return;
    }
    if (!stack->FakeItems.empty()) {
        // A table of placeholders keeps a count only: count-only pushes, shown at once.
        for (int i = 0; i < amount; ++i) stack->pushObj(nullptr, 0, true, false, false);
    } else {
        // A table that holds real items gets pooled items of its own kind, placed at once, the
        // way a saved count is restored.
        GameManager* hub = GameManager::instance.get();
        PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
        if (!pool) {
            MissingReference("GameManager.poolManager");
            return;
        }
        // A table of no fixed kind gives no kind to ask the pool for.
        if (stack->storingType == ItemType::none) {
            engine::Debug::LogError("ResourcesBooster: " + stack->gameObject().name +
                                    " takes any kind; nothing to grant");
            return;
        }
        for (int i = 0; i < amount; ++i) {
            gameItem* item = pool->getItem(stack->storingType);
            // Items already pushed stay on the table, and the event below is not logged.
            if (!item) return;  // the pool said why
            // Set before the push, because pushObj starts the item's move from its current
            // position.
            item->transform().set_position(stack->transform().position());
            stack->pushObj(item, 0, true, false, false);
        }
    }
    Logger::LogDesignEvent("Rv:" + KindName());
}
