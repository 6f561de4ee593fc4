#pragma once
// A timed booster pad: while a booster runs, the shearing area works at double pace. Walking onto
// the pad offers it for gems or a rewarded advertisement; the run's end is stored, so it survives
// a restart.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "trade/TimedBoosterPad.h"

class WoolBooster : public TimedBoosterPad {
  public:
    static constexpr const char* kEndTimeKey = "woolBoosterEndTime";
    static constexpr int kDurationSeconds = 300;

    int gemAmount = 0;  // gems; scene data

    WoolBooster() : TimedBoosterPad({kEndTimeKey, "WoolBooster", MissionBoosterType::TimeBooster, true}) {}

    void RewardedAd();
    void WithGems();

  private:
    int GemPrice() const override { return gemAmount; }
    void RunChanged(bool running) override;
    void AfterAdReward();
};
