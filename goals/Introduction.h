#pragma once
// Plays the opening cut scene for a fixed time, then asks for the character and the farm's name.
#include "engine/Object.h"
#include "goals/TutorialTask.h"

class Introduction : public TutorialTask {
  public:
    static constexpr double kCutSceneSeconds = 13;

    engine::Ref<engine::GameObject> cutScene, otherObjects;
    engine::Ref<engine::GameObject> nameFarmWindow;  // the name window's object

    void Enter() override;
    engine::Routine UpdateRoutine() override;
};
