#pragma once
// The owner of the guided task list. Only the single instance and the calls the window manager
// and the hub make are in place, and they do nothing yet: the task list comes with the goals.
#include "core/NotBuiltYet.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Object.h"

class TaskSystemManager : public engine::Component {
public:
    static inline engine::Ref<TaskSystemManager> instance;

    void Awake() override { instance = this; }
    // Rewrites the HUD task box in the selected language.
    void SetDataTranslated() {
        engine::Debug::Log("TaskSystemManager.SetDataTranslated: task box not built yet");
    }
    // Queues the guided tasks from the saved task counter onward and starts them.
    void AddDataInQueue();
    // The task arrow, the panel's state and the corn guide after the tutorial.
    void ShowArrowWithTask() { NotBuiltYet("TaskSystemManager.ShowArrowWithTask"); }
    void NewStateTaskSystem() { NotBuiltYet("TaskSystemManager.NewStateTaskSystem"); }
    void GrowCornFootSteps() { NotBuiltYet("TaskSystemManager.GrowCornFootSteps"); }
};
