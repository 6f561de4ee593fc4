#pragma once
// A timed booster pad: while a booster runs, the player's herd takes the top row of the player upgrade table.
// Walking onto the pad offers it for gems or a rewarded advertisement; the run's end is stored, so it
// survives a restart.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "trade/TimedBoosterPad.h"

class UpgradePlayerBooster : public TimedBoosterPad {
  public:
    static constexpr const char* kEndTimeKey = "PlayerUpgradeBoosterEndTime";
    static constexpr int kDurationSeconds = 120;

    int gem = 0;  // gems; scene data

    UpgradePlayerBooster() : TimedBoosterPad({kEndTimeKey, "UpgradePlayerBooster", std::nullopt, false}) {}

    void RewardedAd();
    void WithGems();

  private:
    int GemPrice() const override { return gem; }
    void RunChanged(bool running) override;
    void AfterAdReward();
};
