#pragma once
// A machine's countdown bar: the filler grows along x while the cycle's seconds run down, and the
// text shows the whole seconds left ("5S"). The cycle animation's start event shows and starts it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

class MachineFillerHandler : public engine::Component {
  public:
    static constexpr const char* kTurnTimerPopUpOn = "TurnTimerPopUpOn";
    static constexpr const char* kTurnTimerPopUpOff = "TurnTimerPopUpOff";

    engine::Ref<engine::GameObject> timerPopUp;  // the bar with its filler
    engine::Ref<engine::GameObject> idleLook;    // shown while no countdown is up
    float totalTime = 5;
    engine::Ref<engine::GameObject> fillObject;  // scaled along x
    engine::Ref<engine::Text> timerText;
    engine::Vector3 originalScale{1, 1, 1};
    float currentTime = 0;

    void Awake() override;
    void Start() override;
    void StartFill();
    void TurnTimerPopUpOn();
    void TurnTimerPopUpOff();

  private:
    engine::Routine Fill();
    void ShowSeconds(float seconds);

    engine::RoutineHandle _fill;
};
