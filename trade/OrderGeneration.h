#pragma once
// What a counter's next customer orders: a product taken from the counter's sale stacks, from
// the farm's product tables or from the counter's orderable products (by the order mix of the
// orders list), and an amount from the product's current tier. A plain object made by the
// counter when it starts; it shares the counter's orders list.
#include <memory>
#include <vector>

#include "core/ItemType.h"
#include "core/OrdersList.h"
#include "engine/Object.h"
#include "trade/OrderSaveType.h"
#include "trade/OrderTableNumber.h"

class ItemPusherToSales;
class StackHandler;

class OrderGeneration {
  public:
    OrderGeneration(std::shared_ptr<OrdersList> ordersList, engine::Ref<ItemPusherToSales> itemPusherToSales,
                    std::vector<engine::Ref<StackHandler>> sellableStacks,
                    std::vector<ItemType> orderableTypes, OrderTableNumber orderTablenumber);

    // Rolls an order whose product is not itemToIgnore when another one can be had.
    OrderSaveType GenerateOrder(ItemType itemToIgnore);
    // Items for an order of that product: from Min (inclusive) to Max (exclusive) of its tier
    // row; 1 to 7 for a product without a list.
    int GetOrderAmount(ItemType type) const;
    // The product may be ordered at this counter now (its area is unlocked).
    bool IsItemUnlocked(ItemType type) const;

  private:
    std::shared_ptr<OrdersList> _ordersList;
    engine::Ref<ItemPusherToSales> _itemPusherToSales;
    std::vector<engine::Ref<StackHandler>> _sellableStacks;
    std::vector<ItemType> _orderableTypes;
    OrderTableNumber orderTablenumber;
};
