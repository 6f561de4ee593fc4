#pragma once
// A timed booster pad: while a booster runs, every hired helper works at the top row of its kind's upgrade
// table. Walking onto the pad offers it for gems or a rewarded advertisement; the run's end is stored, so it
// survives a restart.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "trade/TimedBoosterPad.h"

class UpgradeHelperBooster : public TimedBoosterPad {
  public:
    static constexpr const char* kEndTimeKey = "HelperUpgradeBoosterEndTime";
    static constexpr int kDurationSeconds = 120;

    int gem = 0;  // gems; scene data

    UpgradeHelperBooster() : TimedBoosterPad({kEndTimeKey, "UpgradeHelperBooster", std::nullopt, true}) {}

    void RewardedAd();
    void WithGems();

  private:
    int GemPrice() const override { return gem; }
    void RunChanged(bool running) override;
    void AfterAdReward();
};
