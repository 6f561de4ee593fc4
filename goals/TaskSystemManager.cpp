#include "goals/TaskSystemManager.h"

#include "core/NotBuiltYet.h"

void TaskSystemManager::AddDataInQueue() {
    NotBuiltYet("TaskSystemManager.AddDataInQueue");
}
