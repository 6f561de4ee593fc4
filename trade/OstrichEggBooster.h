#pragma once
// A timed booster pad: while a booster runs, the ostrich nests and coops lay at double pace. Walking onto
// the pad offers it for gems or a rewarded advertisement; the run's end is stored, so it survives
// a restart.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "trade/TimedBoosterPad.h"

class OstrichEggBooster : public TimedBoosterPad {
  public:
    static constexpr const char* kEndTimeKey = "ostrichEggBoosterEndTime";
    static constexpr int kDurationSeconds = 300;

    int gemAmount = 0;  // gems; scene data

    OstrichEggBooster() : TimedBoosterPad({kEndTimeKey, "OstrichEggBooster", MissionBoosterType::TimeBooster, true}) {}

    void RewardedAd();
    void WithGems();

  private:
    int GemPrice() const override { return gemAmount; }
    void RunChanged(bool running) override;
    void AfterAdReward();
};
