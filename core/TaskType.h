#pragma once
// The kinds of guided task; the numbers are part of the task data (append only).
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
