#pragma once
// The milk booster pad: while a booster runs, the milking area works its queues and stations at
// double pace and halves each milking. The run, its countdown and its end time are in place; the
// pad's offer (its popup, the gem and advertisement purchases) and the resume at start-up come
// with the booster pads' offers, so until then nothing in the farm starts a run.
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

class MilkBooster : public engine::Component {
  public:
    static constexpr const char* kEndTimeKey = "milkBoosterEndTime";

    engine::Ref<engine::Text> boosterTimerText;   // the HUD countdown, "MM:SS"
    engine::Ref<engine::GameObject> boosterIcon;  // the HUD icon, shown while a run lasts

    // A run lasts and the pad's object is active in the scene.
    bool IsBoosterActive() const;
    // Starts a run of that many seconds: the booster mission counts it, the end time is stored
    // and the countdown begins.
    void AddBooster(int durationInSeconds);

  private:
    engine::Routine UpdateBoosterTimer();

    bool iscompleted = true;  // true while no run lasts
    engine::DateTime endTime;
};
