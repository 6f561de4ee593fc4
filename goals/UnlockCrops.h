#pragma once
// Area-unlock highlight step: the camera flies to the first crop field's buy zone, the zone is
// lifted above a dark overlay until the player taps, the camera flies back, and the step waits
// for the purchase and its reward claim.
#include "core/mapArea.h"
#include "engine/Object.h"
#include "goals/TutorialTask.h"

class PlayerGuider;

class UnlockCrops : public TutorialTask {
  public:
    engine::Ref<engine::GameObject> objectsToShow;  // the buy zone shown and highlighted
    engine::Ref<engine::Transform> previewPoint;    // camera target, then the guide arrow's target
    engine::Ref<PlayerGuider> playerArrow;
    bool cropUnlocked = false;  // the reward popup was claimed

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;

    // A fresh touch: no finger down, then a finger down or the primary mouse button pressed.
    static engine::Routine WaitForTap();

  protected:
    // What the selling-area step changes.
    mapArea area_ = mapArea::crop1;
    float flightTime_ = 0.8f;        // each camera flight, seconds
    bool pauseBeforeNext_ = true;    // nextTaskDelay after the reward claim
    virtual bool& Claimed() { return cropUnlocked; }
};
