#include "goals/TaskSystemManager.h"

#include "core/NotBuiltYet.h"

engine::Ref<TaskSystemManager> TaskSystemManager::instance;

void TaskSystemManager::AddDataInQueue() { NotBuiltYet("TaskSystemManager.AddDataInQueue"); }
