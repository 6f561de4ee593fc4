#pragma once
// Sell items: counts items of its kind taken for sale (any item when the kind is none).
#include "core/ItemType.h"
#include "goals/TaskSystem.h"

class SellItemsTask : public TaskSystem {
  public:
    int obtained = 0;
    int required = 5;
    ItemType itemType = ItemType::none;

    void SetTask(ItemType type, int count) {
        required = count;
        itemType = type;
    }
    void UpdateTask(int amount) override;
    bool CheckIfCompleted() override { return obtained >= required; }
    std::string GetDesc() override;
};
