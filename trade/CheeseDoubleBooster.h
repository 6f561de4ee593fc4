#pragma once
// A timed booster pad: while a booster runs, each cheese cycle gives twice its output. Walking onto
// the pad offers it for gems or a rewarded advertisement; the run's end is stored, so it survives
// a restart.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "trade/TimedBoosterPad.h"

class CheeseDoubleBooster : public TimedBoosterPad {
  public:
    static constexpr const char* kEndTimeKey = "DateTimeBoosterEndTime";
    static constexpr int kDurationSeconds = 300;

    int gem = 0;  // gems; scene data

    CheeseDoubleBooster() : TimedBoosterPad({kEndTimeKey, "CheeseDoubleBooster", MissionBoosterType::CheeseBooster, false}) {}

    void RewardedAd();
    void WithGems();

  private:
    int GemPrice() const override { return gem; }
    void AfterAdReward();
};
