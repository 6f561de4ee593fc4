#pragma once
// The calls the crop fields make into the goals (missions and the guided task list), which are
// not built yet. The goals folder fills these slots when its farm-scene builder runs; an empty
// slot does nothing and says so once in the log.
#include <functional>

#include "core/ItemType.h"

struct CropLinks {
    static inline std::function<void(ItemType, int)> updateHarvestingMission;  // MissionManager
    static inline std::function<void(ItemType, int)> updateGrowCropsTask;      // TaskSystemManager

    static void UpdateHarvestingMission(ItemType type, int amount);
    static void UpdateGrowCropsTask(ItemType type, int amount);
    static void Reset();
};
