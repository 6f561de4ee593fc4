#pragma once
// The milk booster pad: while a booster runs, the milking area works its queues and stations at
// double pace and halves each milking. Walking onto the pad offers it for gems or a rewarded
// advertisement (while the guided tasks are young, for free); the run's end is stored, so it
// survives a restart.
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

class MilkBooster : public engine::Component {
  public:
    static constexpr const char* kEndTimeKey = "milkBoosterEndTime";
    static constexpr int kDurationSeconds = 300;

    engine::Ref<engine::Transform> point;  // where the find-area camera pans show the pad
    engine::Ref<engine::GameObject> gemButton, adButton, freeButton;
    engine::Ref<engine::Text> boosterTimerText;   // the HUD countdown, "MM:SS"
    engine::Ref<engine::GameObject> boosterIcon;  // the HUD icon, shown while a run lasts
    int gemAmount = 0;                            // scene data
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::GameObject> popUp;  // the offer

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // A run lasts and the pad's object is active in the scene.
    bool IsBoosterActive() const;
    // Starts a run of that many seconds: the booster mission counts it, the end time is stored
    // and the countdown begins.
    void AddBooster(int durationInSeconds);
    // The start-up resume from the stored end.
    void BoosterLeft();
    void RewardedAd();
    void WithGems();
    // The grant; also the free button's action.
    void AfterAdReward();

  private:
    void SetButtons();
    engine::Routine UpdateBoosterTimer();

    bool iscompleted = true;  // true while no run lasts
    engine::DateTime endTime;
};
