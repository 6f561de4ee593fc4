#pragma once
// The guided task list's progress hooks, callable from every folder below the goals. The goals'
// scene builder fills the slots with TaskSystemManager.instance's hooks; until then a report does
// nothing and says so once in the log.
#include <functional>

#include "core/AnimalType.h"
#include "core/BoostersType.h"
#include "core/ItemType.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"

struct TaskLinks {
    static inline std::function<void(mapArea)> updateUnlockAreaTask;
    static inline std::function<void(int)> updateCompleteOrderTask;
    static inline std::function<void(ItemType, int)> updateDropBottlesInCheeseMAchine;
    static inline std::function<void(int)> updatePackDatesTask;
    static inline std::function<void(AnimalType)> updateFillTroughsTask;
    static inline std::function<void(ItemType, int)> updateGrowCropsTask;
    static inline std::function<void(ItemType, int)> updatePickItemTask;
    static inline std::function<void(UpgradeID)> updateUnlockHelpersTask;
    static inline std::function<void(AnimalType, int)> updateHerdAnimalTask;
    static inline std::function<void(ItemType, int)> updateItemSellingTask;
    static inline std::function<void(BoostersType)> updateUseBoosterTask;

    static void UpdateUnlockAreaTask(mapArea area);
    static void UpdateCompleteOrderTask(int amount);
    static void UpdateDropBottlesInCheeseMAchine(ItemType type, int amount);
    static void UpdatePackDatesTask(int amount);
    static void UpdateFillTroughsTask(AnimalType type);
    static void UpdateGrowCropsTask(ItemType crop, int amount);
    static void UpdatePickItemTask(ItemType item, int amount);
    static void UpdateUnlockHelpersTask(UpgradeID upgrade);
    static void UpdateHerdAnimalTask(AnimalType type, int amount);
    static void UpdateItemSellingTask(ItemType item, int amount);
    static void UpdateUseBoosterTask(BoostersType booster);

    // Empties every slot (tests, a fresh world).
    static void Reset();
};
