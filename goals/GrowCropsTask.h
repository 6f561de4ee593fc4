/*
 * Holds the crop, the target and the progress of one harvest task.
 */
#pragma once
// Harvest a crop: counts harvested patches of its crop.
#include "core/ItemType.h"
#include "goals/TaskSystem.h"

class GrowCropsTask : public TaskSystem {
  public:
    ItemType itemType = ItemType::corn;
    int obtained = 0;
    int required = 0;

    // Leaves obtained alone, so progress set earlier survives.
    void SetTask(ItemType type, int count) {
        itemType = type;
        required = count;
    }
    void UpdateTask(int amount) override;
    bool CheckIfCompleted() override { return obtained >= required; }
    std::string GetDesc() override;
};
