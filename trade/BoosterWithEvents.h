#pragma once
// A timed pad whose key, length and price are scene data and whose start and end raise
// scene-wired events (the chicken and ostrich golden-egg boosters). Its countdown runs on real
// time, so it keeps counting while the game is paused.
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "trade/BaseBooster.h"

class BoosterWithEvents : public BaseBooster {
  public:
    engine::Ref<engine::Text> boosterTimerText;
    engine::Ref<engine::Text> gemTxt;  // optional
    engine::Ref<engine::GameObject> boosterIcon;
    std::string boosterName;  // preference key of its end time; pads of one name share one end
    engine::Event<> OnActivate, OnComplete;
    int Duration = 300;  // seconds
    int gemCost = 20;    // gems

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsBoosterActive() override;
    void AddBooster(int durationInSeconds);
    // The start-up resume from the stored end.
    void BoosterLeft();
    void RewardedAd();
    void WithGems();

  private:
    void AfterAdReward();
    engine::Routine UpdateBoosterTimer();

    bool iscompleted = true;
    engine::DateTime endTime;
};
