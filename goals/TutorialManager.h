#pragma once
// The first-time tutorial: its queue of steps, the saved progress and the side tutorials.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class TutorialManager : public engine::Component {
public:
    // The step being played; empty when none.
    engine::Ref<engine::Component> currentTutorial;
    // The reveal camera; the hub's level-up routine waits while its object is active.
    engine::Ref<engine::GameObject> tutorialCameraRef;

    // Plays the due side tutorials, or the next step; for a finished tutorial arms the breaks.
    void StartTutorial();
};
