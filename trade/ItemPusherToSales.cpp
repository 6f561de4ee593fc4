/*
 * Sorts goods onto a counter's stacks by product and names a product that can currently be
 * ordered. PushItemToStack remembers the stack it used last, so a run of equal goods needs no new
 * search, and falls back to GetStackForType when the product changes. GetRandomItemOrder only
 * reads the stacks.
 */
#include "trade/ItemPusherToSales.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "farm/ColliderExtensions.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

void ItemPusherToSales::Start() {
    for (const auto& ref : saleStacks)
        if (StackHandler* s = ref.get())
            for (const auto& column : s->stackList)
                for (const auto& item : column.objStack)
                    if (gameItem* i = item.get())
                        ColliderExtensions::SetEnabledSafe(i->GetComponent<engine::BoxCollider>(), false);
}

void ItemPusherToSales::PushItemToStack(gameItem* item) {
    if (!item) return;
    StackHandler* stack = selectedStack.get();
    // With a milk stack selected, a second milk item skips the search, while an egg triggers one.
    // A failed search stores nullptr, so the next item searches again.
    if (!stack || stack->storingType != item->itemtype) {
        stack = GetStackForType(item->itemtype);
        selectedStack = stack;
    }
    if (!stack) {
        engine::Debug::LogErrorf("{}: no sale stack for product {}", gameObject().name,
                                 static_cast<int>(item->itemtype));
        item->gameObject().SetActive(false);
        return;
    }
    // Goods on a counter are no loose pickables any more.
    ColliderExtensions::SetEnabledSafe(item->GetComponent<engine::BoxCollider>(), false);
    stack->pushObj(item, 0, false, false, false);
}

StackHandler* ItemPusherToSales::GetStackForType(ItemType itemType) const {
    for (const auto& ref : saleStacks)
        if (StackHandler* s = ref.get(); s && s->storingType == itemType) return s;
    return nullptr;
}

ItemType ItemPusherToSales::GetRandomItemOrder(bool randomSaleTable, ItemType itemToIgnore) const {
    // A product with two filled stacks is entered twice.
    std::vector<StackHandler*> found;
    for (const auto& ref : saleStacks)
        if (StackHandler* s = ref.get(); s && s->canPick() && s->storingType != itemToIgnore)
            found.push_back(s);
    // Must come before found.back(), which is undefined on an empty vector.
    if (found.empty()) return ItemType::none;
    return randomSaleTable ? engine::Random::Pick(found)->storingType : found.back()->storingType;
}
