#pragma once
// The milk booster pad: while a booster runs, the milking area works its queues and stations at
// double pace and halves each milking. Walking onto the pad offers it for gems or a rewarded
// advertisement (while the guided tasks are young, for free); the run's end is stored, so it
// survives a restart.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "trade/TimedBoosterPad.h"

class MilkBooster : public TimedBoosterPad {
  public:
    static constexpr const char* kEndTimeKey = "milkBoosterEndTime";
    static constexpr int kDurationSeconds = 300;

    engine::Ref<engine::Transform> point;  // where the find-area camera pans show the pad
    engine::Ref<engine::GameObject> gemButton, adButton, freeButton;
    int gemAmount = 0;  // scene data

    MilkBooster() : TimedBoosterPad({kEndTimeKey, "MilkBooster", MissionBoosterType::TimeBooster, true}) {}

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void RewardedAd();
    void WithGems();
    // The grant; also the free button's action.
    void AfterAdReward();

  private:
    int GemPrice() const override { return gemAmount; }
    void RunChanged(bool running) override;
    void SetButtons();
};
