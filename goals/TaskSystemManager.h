#pragma once
// The owner of the guided task list. Only the single instance and the language refresh of the
// HUD task box, which the window manager calls, are in place, and the refresh does nothing yet:
// the task list comes with the goals.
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
};
