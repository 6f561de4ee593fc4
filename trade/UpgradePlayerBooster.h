#pragma once
// A timed booster pad: while a booster runs, the player's herd takes the top row of the player upgrade table.
// Walking onto the pad offers it for gems or a rewarded advertisement; the run's end is stored, so it
// survives a restart.
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

class UpgradePlayerBooster : public engine::Component {
  public:
    static constexpr const char* kEndTimeKey = "PlayerUpgradeBoosterEndTime";
    static constexpr int kDurationSeconds = 120;

    engine::Ref<engine::Text> boosterTimerText;   // the HUD countdown, "MM:SS"
    engine::Ref<engine::GameObject> boosterIcon;  // the HUD icon, shown while a run lasts
    engine::Ref<engine::GameObject> popUp;        // the offer
    int gem = 0;                                  // gems; scene data
    engine::Ref<engine::Text> gemText;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // A run lasts and the pad's object is active in the scene.
    bool IsBoosterActive() const;
    // Starts a run of that many seconds and stores its end.
    void AddBooster(int durationInSeconds);
    // The start-up resume from the stored end.
    void BoosterLeft();
    void RewardedAd();
    void WithGems();

  private:
    void AfterAdReward();
    engine::Routine UpdateBoosterTimer();

    bool iscompleted = true;  // true while no run lasts
    engine::DateTime endTime;
};
