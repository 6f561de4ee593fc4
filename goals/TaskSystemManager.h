#pragma once
// The guided task list that follows the tutorial.
#include "engine/Component.h"
#include "engine/Object.h"

class TaskSystemManager : public engine::Component {
public:
    static engine::Ref<TaskSystemManager> instance;

    // Queues the guided tasks from the saved task counter onward and starts them.
    void AddDataInQueue();

    void Awake() override { instance = this; }
};
