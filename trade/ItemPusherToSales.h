#pragma once
// A counter's sale stacks, one per product (a stack's storingType is its product). Goods that
// reach the counter are put on the stack of their product, and the counter's orders are filled
// from there.
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class StackHandler;
class gameItem;

class ItemPusherToSales : public engine::Component {
  public:
    std::vector<engine::Ref<StackHandler>> saleStacks;
    engine::Ref<StackHandler> selectedStack;  // the sale stack used last

    // Goods restored onto the sale stacks stop being loose pickables.
    void Start() override;

    // Puts the item on the sale stack of its product. An item whose product has no sale stack is
    // a scene set-up error: it goes back to its pool with a log line.
    void PushItemToStack(gameItem* item);
    // The first sale stack of that product, or nullptr.
    StackHandler* GetStackForType(ItemType itemType) const;
    // Among the sale stacks holding an item and not of itemToIgnore: a random one's product when
    // randomSaleTable, else the last one's in list order; none when there is no such stack.
    ItemType GetRandomItemOrder(bool randomSaleTable, ItemType itemToIgnore) const;
};
