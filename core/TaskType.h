#pragma once
// The kinds of guided task; the numbers are part of the task data (append only).
#include "engine/json/EnumNames.h"

enum class TaskType {
    AreaUnlockingTask = 0,
    CompleteOrderTask = 1,
    FillTroughTask = 2,
    GrowCropsTask = 3,
    HelpersUnlockingTask = 4,
    HerdAnimalTask = 5,
    SellItemTask = 6,
    packDatesTask = 7,
    DropBottlesInCheeseMachine = 8,
    UseBooster = 9,
    pickItemTask = 10,
};

// Value names, for task data that names a kind instead of giving its number.
inline const engine::EnumNames<TaskType>& JsonEnumNames(TaskType) {
    static const auto names = engine::EnumNames<TaskType>::FromZero(
        {"AreaUnlockingTask", "CompleteOrderTask", "FillTroughTask", "GrowCropsTask", "HelpersUnlockingTask",
         "HerdAnimalTask", "SellItemTask", "packDatesTask", "DropBottlesInCheeseMachine", "UseBooster",
         "pickItemTask"});
    return names;
}
