#pragma once
// The drop zone of a sale counter. While a carrier stands inside, it takes one item of the
// counter's products off the carrier's stack per pickInterval and puts it on the counter's sale
// stack of that product. The player gives up the topmost such item of the first column that
// holds one (the others keep their order); a helper gives only its top item, and only when that
// is one of the products (the item a pop gives, which for a stack of several columns is
// the top of its pop column). Every item moved counts as sold.
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class ItemPusherToSales;
class StackHandler;
class gameItem;

class ItemRemoverAll : public engine::Component {
  public:
    engine::Ref<ItemPusherToSales> itemPusherToSales;
    engine::Event<> onItemPushed;       // after every item moved
    std::vector<ItemType> removeTypes;  // each must have a sale stack
    float pickInterval = 0.1f;          // seconds between moves

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    bool Removes(ItemType type) const;
    gameItem* TakeFromPlayer(StackHandler& stack);
    float _nextPickTime = 0;  // engine time of the next allowed move; 0 while nobody is inside
};
